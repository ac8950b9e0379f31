/*
 * Sets up databases for the benchmarks. It can give an empty database on either engine, a local
 * encrypted data folder with a fixed key, or the schema and demo school filled into a configured
 * session. freshBenchDatabase wipes the server through emptyServerDatabase, and fillDemoSchool
 * expects an empty database.
 */
#include "BenchDatabase.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "sample/DemoSchool.h"

#include <QDir>

namespace pelmora {

void emptyServerDatabase(DataSession &session)
{
    session.exec(QStringLiteral("SET client_min_messages = warning"));   // no NOTICE per dropped table
    // CASCADE drops every table, index and sequence of the schema at once, and recreating it
    // leaves the database as empty as a new one.
    session.exec(QStringLiteral("DROP SCHEMA IF EXISTS public CASCADE"));
    session.exec(QStringLiteral("CREATE SCHEMA public"));
}

ConnectionSettings freshBenchDatabase(const ConnectionSettings &settings, QTemporaryDir &dir, const QString &name)
{
    ConnectionSettings fresh = settings;
    if (settings.type == EngineType::Local) {
        fresh.dataPath = dir.filePath(name);
        QDir().mkpath(fresh.dataPath);
        return fresh;
    }
    DataSession wipe(QStringLiteral("bench-wipe"));
    wipe.configure(settings);
    emptyServerDatabase(wipe);
    return fresh;
}

ConnectionSettings localBenchData(const QString &dataPath)
{
    ConnectionSettings settings;
    settings.type = EngineType::Local;
    settings.dataPath = dataPath;
    settings.dataKey = QStringLiteral("quorvalent");
    QDir().mkpath(dataPath);
    return settings;
}

void fillDemoSchool(DataSession &session, int pupils)
{
    SchemaRoutine(session).run();
    sample::DemoSchool(session, {pupils, false, 2026, 7737}).run();
}

} // namespace pelmora
