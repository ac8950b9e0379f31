#pragma once

namespace pelmora {

// The launchers of the group assignment windows and forms.
void registerGroupsCommands();

} // namespace pelmora
