/*
 * Checks a backup file, then puts it back as the register. check() reads the first five bytes to
 * tell a pg_dump custom archive from a local file and rejects a file made for the other engine. It
 * then reads the per-table layout versions the backup records and refuses an empty set, an unknown
 * table or a newer version. On the local engine the versions come from a query on the encrypted
 * file. On the server they come from pg_restore's script output. run() repeats check(), takes the
 * BulkStep, restores and wraps any failure in the restore message.
 */
#include "data/safety/RegisterRestore.h"
#include "common/Error.h"
#include "common/FileErrors.h"
#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"
#include "data/schema/DataTables.h"
#include "data/schema/SchemaCatalog.h"
#include "data/safety/BulkStep.h"
#include "data/safety/CipherFile.h"
#include "data/safety/PageCopy.h"
#include "data/safety/PgTools.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>
#include <QFile>
#include <QSqlDriver>
#include <QSqlError>

#include <sqlite3.h>

namespace pelmora {

namespace {

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// The known layout of a table, or -1 when this program has no such table.
int knownVersion(const QString &table)
{
    // The comparison ignores case, matching the lower-cased keys that layoutVersions() returns.
    for (const TableDef &def : dataTables())
        if (def.name.compare(table, Qt::CaseInsensitive) == 0)
            return def.version;
    // check() treats -1 like a newer layout, so a table this program lacks stops the restore.
    return -1;
}

// The rows of "COPY public.pelmora_layout (…) FROM stdin;" up to "\.".
QHash<QString, int> parseCopy(const QByteArray &script)
{
    // When no COPY block for the layout table appears, the result is empty and check() reports the
    // file as not a register.
    QHash<QString, int> out;
    bool inCopy = false;
    for (const QByteArray &line : script.split('\n')) {
        if (!inCopy) {
            // The first line that starts with "COPY " and names the layout table switches on row
            // reading. Lines before it are skipped.
            inCopy = line.startsWith("COPY ") && line.contains(SchemaCatalog::LayoutTable);
            continue;
        }
        if (line == "\\.")
            break;
        const QList<QByteArray> fields = line.split('\t');
        // Lines with fewer than three fields are skipped. The third field is the version:
        // "Foo\tx\t3" gives {"foo": 3}, and a field that is not a number gives 0.
        if (fields.size() >= 3)
            out.insert(QString::fromUtf8(fields.at(0)).toLower(), fields.at(2).toInt());
    }
    return out;
}

} // namespace

RegisterRestore::RegisterRestore(DataSession &session, QString file)
    : m_session(session), m_file(std::move(file))
{
}

QHash<QString, int> RegisterRestore::layoutVersions()
{
    return m_session.engine() == EngineType::Local ? localLayout() : serverLayout();
}

void RegisterRestore::check()
{
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        throw Error(QString::fromUtf8(safetyTexts::RestoreFileMissing).arg(native(m_file), fileErrorReason(f, FileUse::Read)),
                    Error::Kind::File);
    // A file shorter than five bytes reads as not a dump, so on the server it is rejected here.
    const bool dump = f.read(5) == "PGDMP";
    f.close();
    const bool local = m_session.engine() == EngineType::Local;
    // This catches both mismatches: a dump while the local engine is open, and a non-dump file on
    // the server.
    if (dump == local)
        throw Error(QString::fromUtf8(safetyTexts::RestoreWrongEngine)
                        .arg(native(m_file), QString::fromUtf8(local ? safetyTexts::RestoreLocalKind
                                                                     : safetyTexts::RestoreServerKind)),
                    Error::Kind::File);

    const QHash<QString, int> versions = layoutVersions();
    if (versions.isEmpty())
        throw Error(QString::fromUtf8(safetyTexts::RestoreNotRegister).arg(native(m_file)), Error::Kind::File);
    for (auto it = versions.constBegin(); it != versions.constEnd(); ++it) {
        const int known = knownVersion(it.key());
        // Equal or older versions pass. If this program knows version 3, a file with 4 is refused
        // and a file with 2 is accepted.
        if (known < 0 || it.value() > known)
            throw Error(QString::fromUtf8(safetyTexts::RestoreNewerLayout)
                            .arg(native(m_file), it.key(), QString::number(it.value())),
                        Error::Kind::Schema);
    }
}

QString RegisterRestore::run()
{
    check();
    // check() runs first, so a rejected file never takes the lock or writes a backup.
    const BulkStep guard(m_session, BulkStepKind::Restore);
    try {
        if (m_session.engine() == EngineType::Local)
            restoreLocal();
        else
            restoreServer();
    } catch (const Error &e) {
        throw Error(QString::fromUtf8(safetyTexts::RestoreFailed).arg(e.message()), e.kind());
    }
    return guard.backupFile();
}

QHash<QString, int> RegisterRestore::localLayout()
{
    // The file must open with the current data key; if not, the error is of kind WrongKey.
    CipherFile backup(m_file, m_session.settings().dataKey, CipherFile::Mode::Read);
    if (!backup.ok())
        throw Error(QString::fromUtf8(safetyTexts::RestoreNotOpened).arg(native(m_file)), Error::Kind::WrongKey);
    QHash<QString, int> out;
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare_v2(backup.handle(), "SELECT TABLE_NAME, MINOR_VERSION FROM pelmora_layout", -1, &stmt,
                           nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(stmt);
        // Preparing fails when the layout table is missing, and the empty result makes check()
        // report the file as not a register.
        return out;   // no layout table: not a register
    }
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
        out.insert(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))).toLower(),
                   sqlite3_column_int(stmt, 1));
    sqlite3_finalize(stmt);
    // Any end other than SQLITE_DONE means the file could not be read through.
    if (rc != SQLITE_DONE)
        throw Error(QString::fromUtf8(safetyTexts::RestoreNotOpened).arg(native(m_file)), Error::Kind::File);
    return out;
}

QHash<QString, int> RegisterRestore::serverLayout()
{
    const QString program = QStringLiteral("pg_restore");
    // The --file=- option sends the script to standard output, which runPgTool returns in out for
    // parseCopy().
    const PgToolRun run = runPgTool(program,
                                    {QStringLiteral("--data-only"), QStringLiteral("--table=")
                                         + QLatin1String(SchemaCatalog::LayoutTable),
                                     QStringLiteral("--file=-"), m_file},
                                    m_session.settings());
    if (run.exitCode != 0)
        throw Error(QString::fromUtf8(safetyTexts::RestoreNotRegister).arg(native(m_file)) + u'\n'
                        + pgToolError(program, run),
                    Error::Kind::File);
    return parseCopy(run.out);
}

void RegisterRestore::restoreLocal()
{
    CipherFile backup(m_file, m_session.settings().dataKey, CipherFile::Mode::Read);
    sqlite3 *target = static_cast<sqlite3 *>(m_session.database().driver()->handle().value<void *>());
    // A file that does not open becomes SQLITE_CANTOPEN, so one path reports both failures.
    const int rc = backup.ok() ? copyDatabase(backup.handle(), target) : SQLITE_CANTOPEN;
    // The engine's code tells a full disk or a damaged file apart in Japanese.
    if (rc != SQLITE_OK)
        throw toError(QSqlError(QString::fromUtf8(sqlite3_errstr(rc)), {}, QSqlError::StatementError,
                                QString::number(rc)),
                      EngineType::Local);
    // Models and cached statements let go of the old register.
    m_session.close();
}

void RegisterRestore::restoreServer()
{
    const QString program = QStringLiteral("pg_restore");
    // The --clean and --if-exists options drop existing objects before recreating them, without
    // failing on absent ones. With --single-transaction a failure rolls the whole restore back.
    // The --no-owner and --no-privileges options skip ownership and grants recorded in the dump.
    const PgToolRun run = runPgTool(program,
                                    {QStringLiteral("--clean"), QStringLiteral("--if-exists"),
                                     QStringLiteral("--single-transaction"), QStringLiteral("--no-owner"),
                                     QStringLiteral("--no-privileges"),
                                     QStringLiteral("--dbname=") + m_session.settings().databaseName, m_file},
                                    m_session.settings());
    if (run.exitCode != 0)
        throw Error(pgToolError(program, run), Error::Kind::File);
}

} // namespace pelmora
