/*
 * Chooses the database engine from PELMORA_TEST_ENGINE and hands out settings for an empty
 * database of it. The local engine gets a new numbered data folder under the test's temporary dir.
 * The server keeps its settings but has its public schema dropped and recreated through a
 * short-lived session.
 */
#include "TestEngine.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"

#include <QDir>
#include <QProcessEnvironment>
#include <QSqlQuery>

namespace pelmora::test {

EngineType engine()
{
    // Any value but pg, unset included, selects the local engine.
    return qEnvironmentVariable("PELMORA_TEST_ENGINE") == QLatin1String("pg") ? EngineType::Server
                                                                              : EngineType::Local;
}

QString engineName()
{
    return engine() == EngineType::Server ? QStringLiteral("pg") : QStringLiteral("sqlite");
}

static ConnectionSettings serverSettings()
{
    const QString connectionString = qEnvironmentVariable("PELMORA_TEST_PG");
    if (connectionString.isEmpty())
        throw Error(QStringLiteral("PELMORA_TEST_PG is not set: run the tests through scripts/test.sh"));
    return ConnectionSettings::fromConnectionString(connectionString);
}

ConnectionSettings freshDatabase(const QTemporaryDir &dir)
{
    if (engine() == EngineType::Local) {
        ConnectionSettings s;
        s.type = EngineType::Local;
        // Counts across all calls in the process, so databases made in one dir never share a
        // folder: data-1, data-2 and so on.
        static int serial = 0;
        s.dataPath = dir.filePath(QStringLiteral("data-%1").arg(++serial));
        QDir().mkpath(s.dataPath);
        s.dataKey = QStringLiteral("test-key");
        return s;
    }
    ConnectionSettings s = serverSettings();
    static int backups = 0;   // a server has no data folder for them
    s.backupFolder = dir.filePath(QStringLiteral("backup-%1").arg(++backups));
    DataSession session(QStringLiteral("pelmora-test-wipe"));
    session.configure(s);
    session.exec(QStringLiteral("SET client_min_messages = warning"));   // no NOTICE per dropped table
    session.exec(QStringLiteral("DROP SCHEMA IF EXISTS public CASCADE"));
    session.exec(QStringLiteral("CREATE SCHEMA public"));
    session.close();
    return s;
}

} // namespace pelmora::test
