#pragma once

namespace pelmora {
struct ConnectionSettings;
}

namespace pelmora::bench {

// The class workbench over two classes of 40 pupils: switching between them
// (the class's pupils and the first one's household read) and renumbering
// a class (target 50 ms each); and, on the local engine, how much the data
// file grows per stored 320 × 240 photo (target 40 KB).
void runWorkbench(const ConnectionSettings &settings);

} // namespace pelmora::bench
