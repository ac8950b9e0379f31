#pragma once

namespace pelmora {
class DataSession;
}

namespace pelmora::bench {

// Opening the lists over the whole register, as the pupil and household
// windows do: the quick list of every pupil or household and the first
// record read whole (target 0.3 s each).
void runRecordLists(DataSession &session);

} // namespace pelmora::bench
