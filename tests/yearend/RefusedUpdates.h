#pragma once

namespace pelmora {
class DataSession;
}

namespace pelmora::test {

// From now on the engine refuses every update of this pupil's row, as it
// does for a row another user holds.
void refuseUpdatesOf(DataSession &session, int studentId);
void allowUpdates(DataSession &session);

} // namespace pelmora::test
