#pragma once

#include <QString>

namespace pelmora {

class RecordSource;

// The school's classes as the reports walk them, one class a record.
namespace classList {

// A special-support class is one of grade 9.
inline constexpr int SupportClassGrade = 9;

// Every class, in grade then class order: GAKUNEN, CLASS, CLASS_NAME and
// TANNIN_NAME, the name of the class teacher (null without one).
QString sql();
// The same for one class alone: bind :NEN (its grade) and :KUMI (its code).
QString oneClassSql();

// The grade of the current class.
int grade(const RecordSource &classes);

} // namespace classList
} // namespace pelmora
