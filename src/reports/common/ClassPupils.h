#pragma once

#include <QString>
#include <QVariantMap>

// The pupils of one class in attendance-number order, as the class name
// sheet and the photo list print them: everyone carrying the class, with
// no enrolment date applied. A special-support class (grade 9) takes its
// pupils by class code alone, whatever grade they carry.
namespace pelmora::classPupils {

// `columns` of student_mst, e.g. "BANGOU, SEI, MEI". Bind params().
QString sql(int classGrade, const QString &columns);
QVariantMap params(int classGrade, const QString &classCode);

} // namespace pelmora::classPupils
