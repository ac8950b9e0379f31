#pragma once

namespace pelmora::bench {

// The two health-check rosters of a 1,200-pupil school, every grade: the
// pupils read, the workbook built and written, as a button press does.
void runHealthRosters();

} // namespace pelmora::bench
