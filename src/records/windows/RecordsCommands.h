#pragma once

namespace pelmora {

// Registers the launchers of the record maintenance windows with the main
// window's commands.
void registerRecordsCommands();

} // namespace pelmora
