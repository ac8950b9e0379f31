/*
 * Gives QtSql a driver for the local engine's encrypted file on top of the SQLCipher C API. open()
 * checks steps in a fixed order (open the file, require a cipher build, set the key, set the busy
 * wait, read once to test the key, refuse a read-only file, switch to WAL), and any failing step
 * goes through failOpen(), which records the error and drops the handle. Each SqlCipherResult
 * registers itself with the driver so close() can finalize their statements before the handle
 * goes. rekey() briefly leaves WAL, changes the key and returns to WAL; the transaction methods
 * and table metadata run plain SQL on the same handle.
 */
#include "data/engine/SqlCipherDriver.h"
#include "data/engine/CipherKey.h"
#include "data/engine/SqlCipherResult.h"

#include <QFile>
#include <QMap>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

#include <cerrno>

namespace pelmora {

namespace {

QSqlError makeError(sqlite3 *db, const QString &what, QSqlError::ErrorType type, int code)
{
    // The engine's message is read here, before any later call on db can overwrite it.
    const QString native = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    // The stored code goes through errorCodeOf, so a full disk reported as an I/O error is kept as
    // SQLITE_FULL.
    return QSqlError(what, native, type, QString::number(errorCodeOf(db, code)));
}

// The order of the tests matters: "BOOLEAN" is caught before INT, and "DATETIME" and "TIMESTAMP"
// before DATE and TIME, which they also contain. So "BIGINT" gives Int, "DATETIME" gives
// QDateTime, and a type with none of these words, or no type at all, gives QString.
QMetaType metaTypeFor(const QString &declType)
{
    const QString t = declType.toUpper();
    if (t.contains(QLatin1String("BOOL")))
        return QMetaType(QMetaType::Bool);
    if (t.contains(QLatin1String("INT")))
        return QMetaType(QMetaType::Int);
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME")))
        return QMetaType(QMetaType::QDateTime);
    if (t.contains(QLatin1String("DATE")))
        return QMetaType(QMetaType::QDate);
    if (t.contains(QLatin1String("TIME")))
        return QMetaType(QMetaType::QTime);
    if (t.contains(QLatin1String("BLOB")))
        return QMetaType(QMetaType::QByteArray);
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) || t.contains(QLatin1String("DOUB")))
        return QMetaType(QMetaType::Double);
    return QMetaType(QMetaType::QString);
}

} // namespace

int errorCodeOf(sqlite3 *db, int rc)
{
    // Masking to the low byte turns an extended code into its primary one: SQLITE_IOERR_WRITE
    // (778) & 0xff is 10, SQLITE_IOERR.
    if (db && (rc & 0xff) == SQLITE_IOERR) {
        const int cause = sqlite3_system_errno(db);
        // The cause comes from the system errno the engine saved for its last failed call on this
        // handle.
        if (cause == ENOSPC || cause == EDQUOT)
            return SQLITE_FULL;
    }
    return rc;
}

SqlCipherDriver::SqlCipherDriver(QObject *parent) : QSqlDriver(parent) {}

SqlCipherDriver::~SqlCipherDriver()
{
    // Releases every attached result's statement before the handle is closed.
    close();
}

bool SqlCipherDriver::hasFeature(DriverFeature f) const
{
    // Only the features listed here are reported; named placeholders, query size and the other
    // features return false.
    switch (f) {
    case Transactions:
    case BLOB:
    case Unicode:
    case PreparedQueries:
    case PositionalPlaceholders:
    case LastInsertId:
    case SimpleLocking:
    case FinishQuery:
        return true;
    default:
        return false;
    }
}

void SqlCipherDriver::failOpen(const QString &text, int code)
{
    // The error is made while m_db is still open, so the engine's own message is still there to
    // read.
    setLastError(makeError(m_db, text, QSqlError::ConnectionError, code));
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    // A failed open keeps no key material.
    m_rawKey.clear();
    setOpenError(true);
}

bool SqlCipherDriver::execSimple(const char *sql, QSqlError::ErrorType type, const QString &what)
{
    // The error text is read from m_db before anything else runs on it.
    const int rc = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        setLastError(makeError(m_db, what, type, rc));
        return false;
    }
    return true;
}

bool SqlCipherDriver::open(const QString &db, const QString &, const QString &password,
                           const QString &, int, const QString &)
{
    // Reopening closes the old handle first, and with it the statements of its results.
    if (isOpen())
        close();

    const QByteArray path = QFile::encodeName(db);
    // NOMUTEX stops the engine from locking this connection for each call, so one connection must
    // be used from one thread at a time.
    int rc = sqlite3_open_v2(path.constData(), &m_db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        failOpen(QStringLiteral("データファイルを開けません: %1").arg(db), rc);
        return false;
    }

    // Fail closed: a library without the cipher would silently write clear text.
    {
        sqlite3_stmt *stmt = nullptr;
        QString version;
        if (sqlite3_prepare_v2(m_db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK
            && sqlite3_step(stmt) == SQLITE_ROW)
            version = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        if (version.isEmpty()) {
            failOpen(QStringLiteral("暗号化に対応していないデータベースライブラリです。データを開けません。"),
                     SQLITE_MISUSE);
            return false;
        }
    }

    // With an empty password no key is set and the file is read as plain.
    if (!password.isEmpty()) {
        // Derived here, once, from the file's salt; the engine then takes the
        // raw key as it is, and so does a backup of the file.
        const QByteArray passphrase = password.toUtf8();
        m_rawKey = derivedCipherKey(db, passphrase);
        // When derivation gives nothing, the passphrase itself is passed to sqlite3_key.
        const QByteArray &key = m_rawKey.isEmpty() ? passphrase : m_rawKey;
        rc = sqlite3_key(m_db, key.constData(), int(key.size()));
        if (rc != SQLITE_OK) {
            failOpen(QStringLiteral("暗号キーを設定できません。"), rc);
            return false;
        }
    }

    // Before the first read: a file another copy holds for a moment is
    // waited for, and one held longer fails as busy, not as a wrong key.
    sqlite3_busy_timeout(m_db, BusyTimeoutMs);

    // A wrong key shows only at the first read.
    rc = sqlite3_exec(m_db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // Reading sqlite_master is the first access to the file, so a wrong key fails here and the
    // handle is closed.
    if (rc != SQLITE_OK) {
        failOpen(QStringLiteral("データファイルを開けません: %1").arg(db), rc);
        return false;
    }
    // Opened read-only by the system despite the request for writing.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        // sqlite3_db_readonly returns 1 for read-only, 0 for writable and -1 for an unknown
        // schema; only 1 stops the open.
        failOpen(QStringLiteral("データファイルは読み取り専用です: %1").arg(db), SQLITE_READONLY);
        return false;
    }

    // WAL lets readers go on beside a writer; the engine says what it granted.
    const QString mode = journalMode("PRAGMA journal_mode=WAL", rc);
    if (mode != QLatin1String("wal")) {
        failOpen(QStringLiteral("WAL モードになりません（%1）").arg(mode.isEmpty() ? QString::number(rc) : mode),
                 rc == SQLITE_OK ? WalRefused : rc);
        return false;
    }
    // The open state is set only after every check has passed.
    setOpen(true);
    setOpenError(false);
    return true;
}

QString SqlCipherDriver::journalMode(const char *pragma, int &rc) const
{
    sqlite3_stmt *stmt = nullptr;
    QString mode;
    // On return, rc is SQLITE_OK when a mode row was read; otherwise it is the prepare or step
    // code, and the returned mode is empty.
    rc = sqlite3_prepare_v2(m_db, pragma, -1, &stmt, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            // The mode is lowered so callers compare against "wal" and "delete" however the engine
            // spells it.
            mode = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0))).toLower();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(stmt);
    return mode;
}

bool SqlCipherDriver::rekey(const QByteArray &newKey)
{
    if (!isOpen() || newKey.isEmpty()) {
        setLastError(QSqlError(QStringLiteral("暗号キーを変更できません"), QString(), QSqlError::ConnectionError,
                               QString::number(SQLITE_MISUSE)));
        return false;
    }
    // Leaving WAL needs the only connection to the file: any other copy that
    // has it open makes this fail as busy, and the key stays as it was.
    int rc = SQLITE_OK;
    if (journalMode("PRAGMA journal_mode=DELETE", rc) != QLatin1String("delete")) {
        setLastError(makeError(m_db, QStringLiteral("データファイルを単独で開けません"), QSqlError::ConnectionError,
                               rc == SQLITE_OK ? SQLITE_BUSY : rc));
        return false;
    }
    rc = sqlite3_rekey(m_db, newKey.constData(), int(newKey.size()));
    if (rc == SQLITE_OK)
        m_rawKey.clear();   // a copy now takes the new passphrase
    const QSqlError failed = rc == SQLITE_OK ? QSqlError()
                                             : makeError(m_db, QStringLiteral("暗号キーを変更できません"),
                                                         QSqlError::StatementError, rc);
    int walRc = SQLITE_OK;
    // The return to WAL is tried even after a failed rekey, so the file does not stay in DELETE
    // mode.
    const bool wal = journalMode("PRAGMA journal_mode=WAL", walRc) == QLatin1String("wal");
    // A rekey failure is reported before a WAL failure.
    if (rc != SQLITE_OK) {
        setLastError(failed);
        return false;
    }
    if (!wal) {
        setLastError(makeError(m_db, QStringLiteral("WAL モードに戻せません"), QSqlError::ConnectionError,
                               walRc == SQLITE_OK ? WalRefused : walRc));
        return false;
    }
    return true;
}

void SqlCipherDriver::close()
{
    if (!m_db)
        return;
    // Queries may outlive the connection: release their statements first.
    for (SqlCipherResult *r : std::as_const(m_results))
        r->releaseStatement();
    // sqlite3_close_v2 postpones the real close while statements remain, but those released above
    // no longer count.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_rawKey.clear();
    setOpen(false);
    setOpenError(false);
}

QSqlResult *SqlCipherDriver::createResult() const
{
    // The result's constructor registers it with this driver.
    return new SqlCipherResult(this);
}

bool SqlCipherDriver::beginTransaction()
{
    // IMMEDIATE takes the write lock now, so a busy database shows at the
    // start of the step and not half way through it.
    return isOpen() && execSimple("BEGIN IMMEDIATE", QSqlError::TransactionError,
                                  QStringLiteral("トランザクションを開始できません"));
}

bool SqlCipherDriver::commitTransaction()
{
    return isOpen() && execSimple("COMMIT", QSqlError::TransactionError,
                                  QStringLiteral("トランザクションを確定できません"));
}

bool SqlCipherDriver::rollbackTransaction()
{
    return isOpen() && execSimple("ROLLBACK", QSqlError::TransactionError,
                                  QStringLiteral("トランザクションを取り消せません"));
}

QStringList SqlCipherDriver::tables(QSql::TableType type) const
{
    QStringList out;
    if (!isOpen())
        return out;
    QString sql;
    // The TableType bits are combined with UNION ALL: Tables | Views gives both SELECTs joined.
    if (type & QSql::Tables)
        sql = QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'");
    if (type & QSql::Views)
        sql += (sql.isEmpty() ? QString() : QStringLiteral(" UNION ALL "))
               + QStringLiteral("SELECT name FROM sqlite_master WHERE type='view'");
    // SystemTables adds only the name sqlite_master as a constant row.
    if (type & QSql::SystemTables)
        sql += (sql.isEmpty() ? QString() : QStringLiteral(" UNION ALL "))
               + QStringLiteral("SELECT 'sqlite_master'");
    if (sql.isEmpty())
        return out;
    QSqlQuery q(createResult());
    // An error from the query gives an empty list rather than a failure.
    if (q.exec(sql))
        while (q.next())
            out << q.value(0).toString();
    return out;
}

QSqlRecord SqlCipherDriver::record(const QString &tableName) const
{
    QSqlRecord rec;
    if (!isOpen())
        return rec;
    QSqlQuery q(createResult());
    // SQLite 3.15 has no pragma_table_info() function; the name is quoted.
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(stripDelimiters(tableName, TableName), TableName))))
        return rec;
    // cid, name, type, notnull, dflt_value, pk
    while (q.next()) {
        // The type name goes through metaTypeFor, so the field types follow the same word tests as
        // columns do.
        QSqlField f(q.value(1).toString(), metaTypeFor(q.value(2).toString()), tableName);
        f.setRequiredStatus(q.value(3).toInt() ? QSqlField::Required : QSqlField::Optional);
        // Only a key column declared exactly INTEGER is marked as an auto value; "INT" or "BIGINT"
        // keys are not.
        if (q.value(5).toInt() && q.value(2).toString().toUpper() == QLatin1String("INTEGER"))
            f.setAutoValue(true);
        rec.append(f);
    }
    return rec;
}

QSqlIndex SqlCipherDriver::primaryIndex(const QString &tableName) const
{
    QSqlIndex index(tableName);
    if (!isOpen())
        return index;
    const QSqlRecord rec = record(tableName);
    QSqlQuery q(createResult());
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(escapeIdentifier(stripDelimiters(tableName, TableName), TableName))))
        return index;
    QMap<int, QString> keyFields;
    while (q.next())
        if (q.value(5).toInt() > 0)
            keyFields.insert(q.value(5).toInt(), q.value(1).toString());
    for (const QString &name : std::as_const(keyFields))
        index.append(rec.field(name));
    return index;
}

QString SqlCipherDriver::escapeIdentifier(const QString &identifier, IdentifierType) const
{
    // Text already wrapped in double quotes is returned unchanged.
    if (identifier.startsWith(QLatin1Char('"')) && identifier.endsWith(QLatin1Char('"')))
        return identifier;
    QString inner = identifier;
    // Embedded quotes are doubled: a"b becomes "a""b".
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QVariant SqlCipherDriver::handle() const
{
    // The raw sqlite3 pointer is exposed as a void pointer, or null while closed.
    return QVariant::fromValue(static_cast<void *>(m_db));
}

} // namespace pelmora
