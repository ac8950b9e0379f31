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

} // namespace pelmora
