#pragma once

#include "data/datasets/DatasetDef.h"

namespace pelmora {

// The datasets windows bind to, defined once: TSchool, QStaff, TClass,
// TAddress, TTiku, TToukou, TToukouRef, TSeisou, TSeisou2, TSeisouyaku,
// QStudentForSeisouhan, TClub, QStudentForClub, and the pupil and household
// datasets TStudents, QStudentmst, TParent, QParentmst with every field of
// their tables. Staff are listed by STAFF_ID wherever they appear. Each
// subsystem defines its own in one file (declared in DatasetBuilder.h); a new
// window adds its datasets there, not here.
const QList<DatasetDef> &datasets();
const DatasetDef &dataset(const QString &name);   // throws pelmora::Error for an unknown name

} // namespace pelmora
