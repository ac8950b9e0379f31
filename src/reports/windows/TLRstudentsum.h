#pragma once

#include "reports/windows/TBaseLRep.h"

#include <QDate>

namespace pelmora {

class DataSession;
struct SchoolInfo;

// "児童生徒数集計": the enrolment count summary on the reference date the
// launcher gives; previews as soon as it is shown.
class TLRstudentsum : public TBaseLRep
{
    Q_OBJECT
public:
    TLRstudentsum(DataSession &session, const SchoolInfo &school, const QDate &referenceDate,
                  QWidget *parent = nullptr);
};

} // namespace pelmora
