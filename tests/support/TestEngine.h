#pragma once

#include "data/engine/ConnectionSettings.h"

#include <QString>
#include <QTemporaryDir>

namespace pelmora::test {

// Which engine this run of a database test uses: PELMORA_TEST_ENGINE is
// "sqlite" (default) or "pg". The PostgreSQL server comes from
// PELMORA_TEST_PG ("host=… port=… dbname=… user=… password=…"), which
// scripts/test.sh sets after starting its own cluster.
EngineType engine();
QString engineName();

// Settings for an empty database: a fresh data folder inside dir for the
// local engine, the test database emptied of every table for the server.
// Throws pelmora::Error when the server is not configured or not reachable.
ConnectionSettings freshDatabase(const QTemporaryDir &dir);

} // namespace pelmora::test
