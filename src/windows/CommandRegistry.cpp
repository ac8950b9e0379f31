/*
 * Keeps one process-wide table from button name to launcher; registering a name again replaces its
 * launcher, and running an unknown name does nothing.
 */
#include "windows/CommandRegistry.h"

#include <QHash>

namespace pelmora {

namespace {
QHash<QString, Launcher> &launchers()
{
    // A function-local static, so the table exists at the first registration call whatever the
    // order of start-up.
    static QHash<QString, Launcher> table;
    return table;
}
} // namespace

void registerCommand(const QString &buttonName, Launcher launcher)
{
    launchers().insert(buttonName, std::move(launcher));
}

bool hasCommand(const QString &buttonName)
{
    return launchers().contains(buttonName);
}

void runCommand(const QString &buttonName, AppContext &context)
{
    const auto it = launchers().constFind(buttonName);
    if (it != launchers().constEnd())
        (*it)(context);
}

} // namespace pelmora
