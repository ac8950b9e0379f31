#pragma once

#include "data/engine/ConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>

namespace pelmora {

class DataSession;

// Drops every table of the server database the session is on, quietly.
// Only the benchmark does this, on the database it was given.
void emptyServerDatabase(DataSession &session);

// Settings for an empty database: a new data folder `name` inside dir for
// the local engine, the server database emptied for the server.
ConnectionSettings freshBenchDatabase(const ConnectionSettings &settings, QTemporaryDir &dir, const QString &name);

// The local encrypted engine on the data folder `dataPath` (made when
// missing), with the benchmark's key.
ConnectionSettings localBenchData(const QString &dataPath);

// The tables and the made-up demo school of `pupils` pupils in an empty
// database. The school year and seed are fixed, so pages and figures
// compare across runs.
void fillDemoSchool(DataSession &session, int pupils);

} // namespace pelmora
