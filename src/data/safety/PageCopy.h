#pragma once

struct sqlite3;

namespace pelmora {

// Copies the whole database source into target through the engine's online
// backup, in slices so that other connections are only briefly held up, and
// retrying while one of them holds a lock. Returns the engine's result code:
// SQLITE_OK (0) when target now holds all of source.
int copyDatabase(sqlite3 *source, sqlite3 *target);

} // namespace pelmora
