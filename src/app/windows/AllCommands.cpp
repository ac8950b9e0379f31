#include "app/windows/CommandRegistry.h"

namespace pelmora {

// One line per subsystem that brings windows, e.g. registerReportCommands();
// declare each in its subsystem's windows folder.
void registerAllCommands()
{
}

} // namespace pelmora
