#pragma once

namespace pelmora {

// Registers the launchers of the class workbench's windows with the main
// window's commands.
void registerClassworkCommands();

} // namespace pelmora
