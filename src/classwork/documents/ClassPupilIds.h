#pragma once

#include <QString>
#include <QVariantList>

namespace pelmora {

class DataSession;

namespace documents {

// The ids of a class's pupils as the class workbench lists them by
// attendance number (a grade-9 class by its code alone, pupils who have left
// included); throws pelmora::Error.
QVariantList classPupilIds(DataSession &session, int grade, const QString &classCode);

} // namespace documents
} // namespace pelmora
