#pragma once

#include <QString>

namespace pelmora {

// Who is signed in. The mode only enables commands of the main window; there
// are no personal accounts.
enum UserMode : int {
    NoUser = 0,          // during the start-up, before the user password
    User = 1,            // a teacher: the user menu
    Administrator = 2,   // after the administrator password on the administrator tab
};

// Whether a main-window action may run in a mode. Actions the mode table
// does not name (the class, cleaning-group, club and report commands) are
// never restricted by the mode.
bool actionAllowed(const QString &actionName, int mode);

} // namespace pelmora
