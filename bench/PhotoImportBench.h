#pragma once

namespace pelmora::bench {

// A school's portraits from the photographer: 600 JPEGs of 3000 × 4000,
// imported by the bulk photo import into a local register (pre-check,
// backup and store), against decoding and scaling the same files with Qt
// alone (QImageReader at the stored size, one thread). Prints both, their
// ratio and the process's peak memory.
void runPhotoImportBench();

} // namespace pelmora::bench
