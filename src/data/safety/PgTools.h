#pragma once

#include "data/engine/ConnectionSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace pelmora {

// Runs a PostgreSQL client program (pg_dump, pg_restore) against the server
// of the settings. Host, port, database, user, TLS mode and password go
// through the child's environment alone (PGPASSWORD and friends), never the
// command line, where other users of the machine could read them. The child
// is killed when this process dies. Messages come in English (LC_ALL=C) so a
// full disk can be told apart.
struct PgToolRun
{
    int exitCode = -1;
    QByteArray out;
    QString err;

    bool diskFull() const;
};

// Throws pelmora::Error when the program cannot be started or does not end;
// a non-zero exit is left to the caller (pgToolError).
PgToolRun runPgTool(const QString &program, const QStringList &args, const ConnectionSettings &server);

// "pg_dump が失敗しました（終了コード 1）。…" with the tool's own message.
QString pgToolError(const QString &program, const PgToolRun &run);

} // namespace pelmora
