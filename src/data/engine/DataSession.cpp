/*
 * Implements the data session over one named QSqlDatabase connection. database() reuses an open
 * connection or opens one, with SqlCipherDriver for the local engine or QPSQL for a server, and
 * exec, scalar and insert run statements on it, turning failures into pelmora::Error through
 * toError. A local driver may be opened ahead on a worker and kept in m_opening until database()
 * or dropBackgroundOpening takes it. Open failures of the local file are translated by
 * localOpenError. The sequence helpers hide the difference between SQLite's sqlite_sequence table
 * and PostgreSQL sequences.
 */
#include "data/engine/DataSession.h"
#include "data/engine/DataFolder.h"
#include "data/engine/DataFolderTexts.h"
#include "data/engine/DbErrors.h"
#include "data/engine/SqlCipherDriver.h"
#include "common/Error.h"
#include "data/engine/QueryRows.h"
#include "data/safety/RegisterLock.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>

#include <sqlite3.h>

namespace pelmora {

namespace {
// Waits for a row another program holds, as the local engine's busy timeout does.
constexpr auto ServerLockTimeout = "SET lock_timeout = '1500ms'";

Error localOpenError(const ConnectionSettings &settings, const QSqlError &e);

// The local data file opened with the settings' key, on whichever thread
// calls it; throws pelmora::Error when it cannot be.
std::unique_ptr<SqlCipherDriver> openLocalDriver(const ConnectionSettings &settings)
{
    // The folder checks come first, so a missing, read-only or network folder is reported before
    // the engine touches any file.
    dataFolder::checkUsable(settings.dataPath);
    // Without a key the engine would write the register in clear.
    if (settings.dataKey.isEmpty())
        throw Error(QString::fromUtf8(dataFolderTexts::EmptyKey), Error::Kind::WrongKey);
    // The file already exists with owner-only permissions when the driver opens it.
    dataFolder::createDataFile(settings.dataFile());

    auto driver = std::make_unique<SqlCipherDriver>();
    // A failed open is translated from the driver's last error; for example, a primary code of
    // SQLITE_NOTADB becomes the wrong-key message.
    if (!driver->open(settings.dataFile(), {}, settings.dataKey, {}, -1, {}))
        throw localOpenError(settings, driver->lastError());
    return driver;
}

} // namespace

DataSession::DataSession(const QString &connectionName, QObject *parent)
    : QObject(parent), m_connectionName(connectionName)
{
}

DataSession::~DataSession()
{
    // A background open that is still running is waited for and its driver dropped before the
    // connection is closed and removed.
    dropBackgroundOpening();
    close();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
}

void DataSession::configure(const ConnectionSettings &settings)
{
    // The same settings again keep the file that is opening for them.
    if (m_opening.valid() && settings == m_settings)
        return;
    dropBackgroundOpening();
    close();
    m_settings = settings;
}

bool DataSession::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName)
           && QSqlDatabase::database(m_connectionName, false).isOpen();
}

void DataSession::close()
{
    dropBackgroundOpening();
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    // closing() is emitted while the connection still exists, so datasets can let go of it before
    // it closes.
    Q_EMIT closing();
    {
        // The handle lives in its own scope, so no copy is alive when removeDatabase runs; Qt
        // warns about connections still in use.
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connectionName);
}

QSqlDatabase DataSession::database()
{
    // An open registered connection is reused; otherwise openLocal or openServer registers or
    // reuses the name and opens it.
    if (QSqlDatabase::contains(m_connectionName)) {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen())
            return db;
    }
    QSqlDatabase db;
    if (m_settings.type == EngineType::Local)
        openLocal(db);
    else
        openServer(db);
    return db;
}

void DataSession::openLocal(QSqlDatabase &db)
{
    // A pending background open is taken: get() waits for it and rethrows its Error. Otherwise the
    // file is opened here on the calling thread.
    std::unique_ptr<SqlCipherDriver> driver = m_opening.valid() ? m_opening.get() : openLocalDriver(m_settings);
    // A closed connection left under the same name is removed, so the new driver can be added
    // under that name.
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    // QSqlDatabase takes ownership of the released driver.
    QSqlDatabase::addDatabase(driver.release(), m_connectionName);
    db = QSqlDatabase::database(m_connectionName, false);
    // The name is only recorded here, because the driver is already open.
    db.setDatabaseName(m_settings.dataFile());
}

void DataSession::openInBackground()
{
    // A worker starts only for the local engine, a closed session and no open already pending.
    if (m_settings.type != EngineType::Local || isOpen() || m_opening.valid())
        return;
    // A connection belongs to the thread that made it: the worker hands the
    // opened driver over to this one.
    QThread *const owner = QThread::currentThread();
    // The settings are copied into the task, so a later configure() cannot change what the worker
    // opens.
    m_opening = std::async(std::launch::async, [settings = m_settings, owner] {
        std::unique_ptr<SqlCipherDriver> driver = openLocalDriver(settings);
        // moveToThread must be called from the thread the object currently lives in, so the worker
        // moves the driver before returning it.
        driver->moveToThread(owner);
        return driver;
    });
}

void DataSession::dropBackgroundOpening()
{
    if (!m_opening.valid())
        return;
    try {
        // The future is invalid after get(), so a second call, as from the destructor after
        // close(), does nothing.
        m_opening.get(); // the file closes with its driver
    } catch (const Error &) {
        // Nobody asked for it; the next open tells the reason again.
    }
}

namespace {

Error localOpenError(const ConnectionSettings &settings, const QSqlError &e)
{
    const QString folder = QDir::toNativeSeparators(settings.dataPath);
    const QString file = QDir::toNativeSeparators(settings.dataFile());
    const int code = e.nativeErrorCode().toInt();
    // WalRefused is SqlCipherDriver's own code and is compared before the code is masked to its
    // low byte.
    if (code == SqlCipherDriver::WalRefused)
        return Error(QString::fromUtf8(dataFolderTexts::WalRefused).arg(e.driverText()), Error::Kind::Connection);
    // Extended result codes keep the primary code in the low byte, so masking with 0xff reduces
    // them to SQLITE_* values.
    const int primary = code & 0xff;
    // A file that a key change is re-encrypting is neither busy for long nor
    // under a wrong key: it is waiting for that step to end.
    if ((isLockError(e, EngineType::Local) || primary == SQLITE_NOTADB)
        && RegisterLock::runningLocalStep(settings.dataPath) == bulkStepSlug(BulkStepKind::Rekey))
        return Error(QString::fromUtf8(safetyTexts::RekeyRunning), Error::Kind::Lock);
    // A lock error outside a key change means another program has the file open; only after that
    // is the primary code looked at.
    if (isLockError(e, EngineType::Local))
        return Error(QString::fromUtf8(dataFolderTexts::Busy).arg(file), Error::Kind::Lock);
    switch (primary) {
    case SQLITE_FULL:
        return Error(QString::fromUtf8(dataFolderTexts::DiskFull).arg(folder, e.databaseText()), Error::Kind::File);
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return Error(QString::fromUtf8(dataFolderTexts::ReadOnlyFile).arg(file), Error::Kind::File);
    case SQLITE_CANTOPEN:
        return Error(QString::fromUtf8(dataFolderTexts::NotOpened).arg(folder, e.driverText()), Error::Kind::File);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Error(QString::fromUtf8(dataFolderTexts::WrongKey).arg(folder, e.driverText()), Error::Kind::WrongKey);
    // Any other code keeps the generic message under kind Connection.
    default:
        return Error(QString::fromUtf8(dataFolderTexts::NotOpened).arg(folder, e.driverText()),
                     Error::Kind::Connection);
    }
}

} // namespace

void DataSession::rekey(const QString &newKey)
{
    // A server session or an empty key throws the empty-key message with kind WrongKey before
    // anything is opened.
    if (m_settings.type != EngineType::Local || newKey.isEmpty())
        throw Error(QString::fromUtf8(dataFolderTexts::EmptyKey), Error::Kind::WrongKey);
    QSqlDatabase db = database();
    // database() opens the session if needed, and the local engine's connection is always added
    // with a SqlCipherDriver in openLocal.
    auto *driver = static_cast<SqlCipherDriver *>(db.driver());
    if (!driver->rekey(newKey.toUtf8())) {
        const QSqlError e = driver->lastError();
        // A lock error means another connection has the file open. Other failures carry the driver
        // and database texts and get no explicit kind.
        if (isLockError(e, EngineType::Local))
            throw Error(QString::fromUtf8(dataFolderTexts::OthersHaveItOpen), Error::Kind::Lock);
        throw Error(QString::fromUtf8(dataFolderTexts::RekeyFailed).arg(e.driverText() + u' ' + e.databaseText()));
    }
    // Reopening after a close needs the new key.
    m_settings.dataKey = newKey;
}

void DataSession::openServer(QSqlDatabase &db)
{
    // The QPSQL connection is registered once under the name, and its parameters are set again on
    // every open.
    if (!QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_connectionName);
    db = QSqlDatabase::database(m_connectionName, false);
    db.setHostName(m_settings.serverHost());
    db.setPort(m_settings.port);
    db.setDatabaseName(m_settings.databaseName);
    db.setUserName(m_settings.userName);
    db.setPassword(m_settings.password);
    // serverConnectOptions() may throw for a CA file name containing ";", before db.open() is
    // tried.
    db.setConnectOptions(m_settings.serverConnectOptions());
    if (!db.open()) {
        const QString detail = db.lastError().databaseText();
        // The handle is reset before removeDatabase, so no copy of the failed connection is still
        // in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw Error(QStringLiteral("データベースサーバ %1（ポート %2）のデータベース「%3」に接続できません。\n"
                                   "基本設定のサーバ接続の設定を確認してください。\n%4")
                        .arg(m_settings.serverHost(), QString::number(m_settings.port), m_settings.databaseName,
                             detail),
                    Error::Kind::Connection);
    }
    QSqlQuery q(db);
    // Every new server connection gets the lock timeout and ISO date style. If either statement
    // fails, the connection is closed and the error translated.
    if (!q.exec(QString::fromLatin1(ServerLockTimeout)) || !q.exec(QStringLiteral("SET datestyle = ISO"))) {
        const QSqlError e = q.lastError();
        db.close();
        throw toError(e, EngineType::Server);
    }
}

void DataSession::exec(QSqlQuery &query)
{
    if (!query.exec())
        throw toError(query.lastError(), engine());
}

QSqlQuery DataSession::exec(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q(database());
    if (params.isEmpty()) {
        // Statements without values run directly: the server cannot prepare DDL.
        if (!q.exec(sql))
            throw toError(q.lastError(), engine());
        return q;
    }
    if (!q.prepare(sql))
        throw toError(q.lastError(), engine());
    for (auto it = params.constBegin(); it != params.constEnd(); ++it)
        q.bindValue(it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key(), it.value());
    exec(q);
    return q;
}

QVariant DataSession::scalar(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = exec(sql, params);
    return nextRow(q) ? q.value(0) : QVariant();
}

QVariant DataSession::insert(const QString &table, const QVariantMap &values, const QString &idColumn)
{
    QStringList columns, holders;
    QVariantMap params;
    int i = 0;
    // Placeholders are numbered in the map's key order, so column names never become parameter
    // names. Example: {name, year} gives INSERT INTO t (name,year) VALUES (:p0,:p1).
    for (auto it = values.constBegin(); it != values.constEnd(); ++it, ++i) {
        columns << it.key();
        const QString holder = QStringLiteral(":p%1").arg(i);
        holders << holder;
        params.insert(holder, it.value());
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns.join(QLatin1Char(',')),
                                                                       holders.join(QLatin1Char(',')));
    // A server returns the id through RETURNING, while the local engine reads it from
    // lastInsertId(); without an idColumn nothing is returned.
    if (engine() == EngineType::Server && !idColumn.isEmpty()) {
        sql += QStringLiteral(" RETURNING ") + idColumn;
        QSqlQuery q = exec(sql, params);
        return nextRow(q) ? q.value(0) : QVariant();
    }
    QSqlQuery q = exec(sql, params);
    if (idColumn.isEmpty())
        return QVariant();
    const QVariant id = q.lastInsertId();
    // The local id is returned as an int, and an invalid one as a null QVariant.
    return id.isValid() ? QVariant(id.toInt()) : QVariant();
}

QString DataSession::serverSequence(const QString &table, const QString &idColumn)
{
    // The catalog returns the sequence name already quoted.
    return scalar(QStringLiteral("SELECT pg_get_serial_sequence(:T, :C)"),
                  {{QStringLiteral(":T"), table.toLower()}, {QStringLiteral(":C"), idColumn.toLower()}})
        .toString();
}

qint64 DataSession::nextAutoIncrement(const QString &table, const QString &idColumn)
{
    if (engine() == EngineType::Local) {
        const QVariant seq = scalar(QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = :T"),
                                    {{QStringLiteral(":T"), table}});
        // sqlite_sequence has no row for a table that never generated an id, so the next id is 1;
        // a seq of 41 gives 42.
        return seq.isNull() ? 1 : seq.toLongLong() + 1;
    }
    const QString sequence = serverSequence(table, idColumn);
    if (sequence.isEmpty())
        return 1;
    QSqlQuery state = exec(QStringLiteral("SELECT last_value, is_called FROM ") + sequence);
    nextRow(state);
    // is_called false means last_value itself is handed out next: last_value 41 gives 42 when
    // called and 41 when not.
    return state.value(0).toLongLong() + (state.value(1).toBool() ? 1 : 0);
}

void DataSession::setNextAutoIncrement(const QString &table, const QString &idColumn, qint64 next)
{
    if (engine() == EngineType::Local) {
        // seq stores the last id given, so a next of 42 is stored as 41. Deleting and then
        // inserting works whether or not a row existed.
        const QVariantMap p{{QStringLiteral(":T"), table}, {QStringLiteral(":S"), next - 1}};
        exec(QStringLiteral("DELETE FROM sqlite_sequence WHERE name = :T"), p);
        exec(QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (:T, :S)"), p);
        return;
    }
    const QString sequence = serverSequence(table, idColumn);
    if (sequence.isEmpty())
        return;
    // With false as the third argument, setval makes next itself the value the sequence hands out
    // next.
    exec(QStringLiteral("SELECT setval(CAST(:S AS regclass), CAST(:N AS BIGINT), false)"),
         {{QStringLiteral(":S"), sequence}, {QStringLiteral(":N"), next}});
}

void DataSession::syncAutoIncrement(const QString &table, const QString &idColumn)
{
    if (engine() == EngineType::Local)
        return;   // AUTOINCREMENT follows explicit ids by itself
    // The next id is the larger of the sequence's next value and one past the highest id in the
    // table, so the sequence never moves back. Rows up to 50 and a sequence at 12 give 51; an
    // empty table gives at least 1.
    const qint64 afterRows =
        scalar(QStringLiteral("SELECT COALESCE(MAX(%1), 0) FROM %2").arg(idColumn, table)).toLongLong() + 1;
    setNextAutoIncrement(table, idColumn, qMax(nextAutoIncrement(table, idColumn), afterRows));
}

void DataSession::beginTransaction()
{
    QSqlDatabase db = database();
    // database() opens the session first if needed; a failure is translated with the engine's
    // mapping.
    if (!db.transaction())
        throw toError(db.lastError(), engine());
}

void DataSession::commit()
{
    QSqlDatabase db = database();
    if (!db.commit())
        throw toError(db.lastError(), engine());
}

void DataSession::rollback()
{
    // Rolling back a closed session does nothing, so Transaction's destructor never opens a
    // connection just to roll back.
    if (!isOpen())
        return;
    QSqlDatabase db = database();
    if (!db.rollback())
        throw toError(db.lastError(), engine());
}

} // namespace pelmora
