#pragma once

#include "reports/windows/TBaseLRep.h"

namespace pelmora {

class DataSession;
struct SchoolInfo;

// "児童生徒名簿": the whole school's class roster. It stays on top and
// previews as soon as it is shown.
class TLRMeibo1 : public TBaseLRep
{
    Q_OBJECT
public:
    TLRMeibo1(DataSession &session, const SchoolInfo &school, QWidget *parent = nullptr);
};

} // namespace pelmora
