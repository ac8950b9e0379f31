#pragma once

#include <QVariant>

namespace pelmora {

class DataSession;

// The duties of a cleaning group: its teacher, meeting place and cleaning
// area. Groups take turns by exchanging them; names and members stay.
namespace cleaningDuties {

// Exchanges the duties of the two groups, as they are stored now, in one
// transaction: both groups change or neither does. The same group twice
// changes nothing (false). Throws pelmora::Error when a group is gone or
// the engine refuses a write.
bool exchange(DataSession &session, const QVariant &upperGroup, const QVariant &lowerGroup);

} // namespace cleaningDuties

} // namespace pelmora
