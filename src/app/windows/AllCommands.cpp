#include "windows/CommandRegistry.h"
#include "app/windows/ShellCommands.h"
#include "classwork/windows/ClassworkCommands.h"
#include "exchange/windows/ExchangeCommands.h"
#include "groups/windows/GroupsCommands.h"
#include "records/windows/RecordsCommands.h"
#include "reports/windows/ReportCommands.h"

namespace pelmora {

// One line per subsystem that brings windows, e.g. registerReportCommands();
// declare each in its subsystem's windows folder.
void registerAllCommands()
{
    registerShellCommands();
    registerRecordsCommands();
    registerClassworkCommands();
    registerReportCommands();
    registerExchangeCommands();
    registerGroupsCommands();
}

} // namespace pelmora
