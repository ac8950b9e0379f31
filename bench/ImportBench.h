#pragma once

#include "data/engine/ConnectionSettings.h"

namespace pelmora::bench {

// The MJK import of a 20,000-pupil sample file into an empty database (all
// five steps) against its floor: the same records written through the
// engine's own interface (ImportFloors.h); the time per pupil at 5,000 and
// 80,000 pupils; reading the file alone; the MJK-format export of the register.
// Uses fresh databases: temporary folders for the local engine, the emptied
// server database otherwise (so it runs last).
void runImportBench(const ConnectionSettings &settings);

} // namespace pelmora::bench
