#pragma once

#include <QString>
#include <QVariantMap>

// The roster's statements beside the class list (reports/common/ClassList.h).
// Values are bound, never written into the text.
namespace pelmora::rosterQueries {

// One half of a class with its household, place name, district, walking
// group and club, in attendance-number order. A special-support class
// (grade 9) takes its pupils by class code alone, whatever grade they
// carry. Bind pupilParams(); the place name of the postal code comes as
// ADDRESS_1, beside the household's own ADDRESS.
QString pupils(int classGrade);
QVariantMap pupilParams(int classGrade, const QString &classCode, bool boys);

} // namespace pelmora::rosterQueries
