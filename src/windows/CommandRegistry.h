#pragma once

#include "windows/AppContext.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace pelmora {

// The main window's commands are named after their buttons ("Btn_Meihyou",
// "Btn_Student_Sum", "Btn_Class_mst" …). Each subsystem registers the
// launchers of the windows it brings; a command without a launcher stays
// present but disabled.
using Launcher = std::function<void(AppContext &)>;

void registerCommand(const QString &buttonName, Launcher launcher);
bool hasCommand(const QString &buttonName);
// Runs the launcher; errors it throws reach the caller (the main window shows them).
void runCommand(const QString &buttonName, AppContext &context);

// Called once by the desktop program before the main window is built; each
// subsystem's windows folder contributes one registerXxxCommands() here.
void registerAllCommands();

} // namespace pelmora
