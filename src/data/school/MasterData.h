#pragma once

namespace pelmora {

class DataSession;

// The user menu needs the school row, at least one staff member and one
// class: without them no roster or class window has anything to work on.
bool masterDataReady(DataSession &session);

} // namespace pelmora
