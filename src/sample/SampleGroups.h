#pragma once

class QRandomGenerator;

namespace pelmora {
class DataSession;
}

namespace pelmora::sample {

// The groups of a made-up school beyond its classes. Each function writes
// its rows in transactions of its own.

// Clubs (部活動等) in their display order, and a club for most pupils: from
// grade 4 at an elementary school, in every grade at a junior high. Returns
// the number of clubs.
int addClubs(DataSession &session, int topGrade, QRandomGenerator &rng);

// Cleaning groups (清掃班) across the grades, each with a teacher, a meeting
// point and an area, and every pupil in one: the eldest two of a group as
// 班長 and 副班長, the others sweeping or wiping. Returns the number of groups.
int addCleaningGroups(DataSession &session, QRandomGenerator &rng);

// Every walking group gets the leader the walking-group editor would offer
// first (a pupil of the highest grade among its households), a meeting place
// and a time between 7:25 and 7:45. Returns the groups given a leader.
int addWalkingGroupLeaders(DataSession &session, QRandomGenerator &rng);

} // namespace pelmora::sample
