#pragma once

#include "data/datasets/LookupTable.h"

namespace pelmora {

class DataSession;

// The pupils who may lead a walking group: those whose household belongs to
// the group, below grade 7 and not left, highest grade first, each shown as
// "3-1 山田 太郎" with STUDENT_ID as the key. Throws pelmora::Error.
QList<LookupChoice> walkingGroupLeaderCandidates(DataSession &session, int toukouId);

} // namespace pelmora
