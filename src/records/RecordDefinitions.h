#pragma once

#include "data/datasets/DatasetDef.h"
#include "records/RecordSearch.h"

namespace pelmora {

// The record datasets of the pupil and household windows. The pupil's
// photo is left out: it is read only when it is shown (readPupilPhoto).
DatasetDef pupilRecordDefinition();
DatasetDef householdRecordDefinition();

// One household by its id (the household of the pupil shown).
SqlCondition householdById(const QVariant &parentId);

// The pupils of one household, for the pupil list under a household.
SqlCondition pupilsOfHousehold(const QVariant &parentId);
QStringList pupilsOfHouseholdOrder();

} // namespace pelmora
