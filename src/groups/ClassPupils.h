#pragma once

#include "data/datasets/LookupTable.h"
#include "records/RecordSearch.h"

#include <QString>
#include <QVariant>

namespace pelmora {

class DataSession;

// What the class-by-class assignment windows (cleaning groups, clubs) read
// for the class that is current.
namespace classPupils {

// Every pupil recorded in the class, left or not: by grade and class code,
// or by the class code alone for a special-support class (grade 9), whose
// pupils keep their real grade.
SqlCondition of(const QVariant &grade, const QString &classCode);
QStringList order();   // BANGOU

// The cleaning groups for a pupil's drop-down: the group's name and its
// cleaning area, by id.
QList<LookupChoice> cleaningGroupChoices(DataSession &session);

} // namespace classPupils

} // namespace pelmora
