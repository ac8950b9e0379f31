#pragma once

#include <QString>

namespace pelmora {

class DataSession;

// KIND of the school row (the first by SCHOOL_ID), e.g. "小学校". Steps
// whose grade range depends on it cannot guess it, so a register without a
// school row is refused with an Error asking for the school information.
QString requireSchoolKind(DataSession &session);

} // namespace pelmora
