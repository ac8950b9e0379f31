/*
 * Keeps the program's basic settings in a single-row table of a plain SQLite file in the program
 * folder, which only the owner may read and write. Each read or write opens its own short-lived
 * named connection, upgrades an older table layout by adding the missing columns, and then closes.
 * A write hashes the newly typed passwords and then replaces the row in one transaction.
 * KihondataRead configures the data session and, for the local engine, finishes a data-key change
 * left pending, rewriting the row with the key that opened the data.
 */
#include "app/settings/KihonSettings.h"
#include "app/settings/PasswordHash.h"
#include "common/Error.h"
#include "common/FileErrors.h"
#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"
#include "data/engine/SqlCipherDriver.h"
#include "data/engine/QueryRows.h"
#include "data/safety/PendingKey.h"
#include "data/safety/RegisterLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace pelmora {

namespace {

// Any permission bit outside the owner's marks a file as exposed.
constexpr auto GroupOrOther = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                              | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

QString nativePath(const QString &file)
{
    return QDir::toNativeSeparators(file);
}

bool isOwnerOnly(const QString &file)
{
    const QFileDevice::Permissions p = QFile::permissions(file);
    // Owner-only means no group or other bit and both owner read and owner write; an owner execute
    // bit is allowed.
    return !(p & GroupOrOther) && (p & QFileDevice::ReadOwner) && (p & QFileDevice::WriteOwner);
}

// `mayVanish`: a companion file that another copy of the program removed
// between the look and the change has nothing left to protect.
void restrictToOwner(const QString &file, bool mayVanish = false)
{
    // A file that is already owner-only is left alone, so no permission change is attempted on it.
    if (isOwnerOnly(file))
        return;
    // The second look catches a file system that accepts the call but keeps other bits.
    if (!QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner) || !isOwnerOnly(file)) {
        // Only a companion may disappear; if the settings file itself is missing, this still
        // throws.
        if (mayVanish && !QFileInfo::exists(file))
            return;
        throw Error(QStringLiteral("基本設定ファイル「%1」の読み書きを所有者だけに制限できません。").arg(nativePath(file)),
                    Error::Kind::File);
    }
}

// The engine's companion files hold the same data while the file is open.
void restrictAllToOwner(const QString &file)
{
    restrictToOwner(file);
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        const QString companion = file + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            restrictToOwner(companion, true);
    }
}

// Creates the empty file owner-only before the engine sees it, so the data
// never lies in a file others could read.
void createFile(const QString &file)
{
    QFile f(file);
    // NewOnly fails when the file already exists, for instance because another copy created it
    // after the caller's look; that case is accepted, and the permission step below still runs.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && !QFileInfo::exists(file))
        throw Error(QStringLiteral("基本設定ファイル「%1」を作成できません（%2）。")
                        .arg(nativePath(file), fileErrorReason(f, FileUse::Write)),
                    Error::Kind::File);
    f.close();
    // Also applies to a file that already existed, which NewOnly did not create.
    restrictToOwner(file);
}

// The connection "KIHON" for the length of one read or write.
class KihonConnection
{
public:
    // Permissions are tightened before the file is opened, so the engine never writes into a file
    // that others can read.
    explicit KihonConnection(const QString &file)
    {
        restrictAllToOwner(file);
        // The connection is registered under one fixed name, so the connections used by read,
        // write and CreateKihonTable follow one another and are never nested.
        QSqlDatabase db = QSqlDatabase::addDatabase(new SqlCipherDriver, name());
        db.setDatabaseName(file);
        // No key: the settings file is plain SQLite, protected by its permissions.
        if (!db.open()) {
            const QString detail = db.lastError().text();
            // The handle is released before removeDatabase, which would otherwise find the
            // connection still in use.
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name());
            throw Error(QStringLiteral("基本設定ファイル「%1」を開けません。\n%2").arg(nativePath(file), detail),
                        Error::Kind::File);
        }
    }
    ~KihonConnection()
    {
        {
            // Scoped so that this handle is gone before the connection is removed.
            QSqlDatabase db = QSqlDatabase::database(name(), false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name());
    }
    KihonConnection(const KihonConnection &) = delete;
    KihonConnection &operator=(const KihonConnection &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name(), false); }

    QSqlQuery exec(const QString &sql, const QVariantMap &params = {}) const
    {
        QSqlQuery q(db());
        bool ok;
        // Without parameters the text runs directly; with them it is prepared and each value is
        // bound by its :name key.
        if (params.isEmpty()) {
            ok = q.exec(sql);
        } else {
            ok = q.prepare(sql);
            for (auto it = params.constBegin(); ok && it != params.constEnd(); ++it)
                q.bindValue(it.key(), it.value());
            // A failed prepare skips binding and execution; the error is taken from the query in
            // both cases.
            ok = ok && q.exec();
        }
        // Failures go through the local engine's error mapping, whatever engine the data itself
        // uses.
        if (!ok)
            throw toError(q.lastError(), EngineType::Local);
        return q;
    }

    bool hasTable() const
    {
        return db().tables().contains(QString::fromLatin1(KihonSettings::TableName), Qt::CaseInsensitive);
    }

private:
    static QString name() { return QString::fromLatin1(KihonSettings::ConnectionName); }
};

// RecordID is fixed at 1: the table holds one row and the check keeps it so.
const QString CreateSql = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS kihonset ("
    "RecordID INTEGER PRIMARY KEY CHECK (RecordID = 1), "
    "SyozokuName TEXT NOT NULL, "
    "AdminPassword TEXT, "
    "Password TEXT, "
    "DataPath TEXT, "
    "DBType INTEGER NOT NULL, "
    "HostName TEXT, "
    "HostAddress TEXT, "
    "PortNo INTEGER, "
    "DataBaseName TEXT, "
    "UserName TEXT, "
    "UserPW TEXT, "
    "DataKey TEXT, "
    "BackupKeep INTEGER, "
    "SslMode TEXT, "
    "PendingDataKey TEXT, "
    "SslRootCert TEXT)");

// Reads only the fixed row, with columns in the order recordFrom expects.
const QString SelectSql = QStringLiteral(
    "SELECT SyozokuName, AdminPassword, Password, DataPath, DBType, HostName, HostAddress, "
    "PortNo, DataBaseName, UserName, UserPW, DataKey, BackupKeep, SslMode, PendingDataKey, "
    "SslRootCert FROM kihonset WHERE RecordID = 1");

// INSERT OR REPLACE on RecordID 1 creates the row on the first write and replaces it whole
// afterwards, so every column is bound each time.
const QString WriteSql = QStringLiteral(
    "INSERT OR REPLACE INTO kihonset (RecordID, SyozokuName, AdminPassword, Password, DataPath, DBType, "
    "HostName, HostAddress, PortNo, DataBaseName, UserName, UserPW, DataKey, BackupKeep, SslMode, PendingDataKey, "
    "SslRootCert) "
    "VALUES (1, :SyozokuName, :AdminPassword, :Password, :DataPath, :DBType, "
    ":HostName, :HostAddress, :PortNo, :DataBaseName, :UserName, :UserPW, :DataKey, :BackupKeep, :SslMode, "
    ":PendingDataKey, :SslRootCert)");

// Fields added after layout 1, each with the layout that brought it; rows
// written before read them as the default until written again.
struct AddedField
{
    const char *name;
    const char *type;
};
// upgradeLayout adds each entry the table lacks, in this order, after the layout-1 columns.
constexpr AddedField AddedFields[] = {
    {"BackupKeep", "INTEGER"},   // layout 2
    {"SslMode", "TEXT"},         // layout 3
    {"PendingDataKey", "TEXT"},  // layout 4
    {"SslRootCert", "TEXT"},     // layout 5
};

void upgradeLayout(const KihonConnection &c)
{
    const QSqlRecord columns = c.db().record(QString::fromLatin1(KihonSettings::TableName));
    bool changed = false;
    for (const AddedField &field : AddedFields) {
        if (columns.contains(QLatin1String(field.name)))
            continue;
        c.exec(QStringLiteral("ALTER TABLE kihonset ADD COLUMN %1 %2")
                   .arg(QLatin1String(field.name), QLatin1String(field.type)));
        changed = true;
    }
    // user_version is raised only when a column was added, so a read leaves an up-to-date file
    // unwritten.
    if (changed)
        c.exec(QStringLiteral("PRAGMA user_version = %1").arg(KihonSettings::LayoutVersion));
}

// Empty texts are stored as '' and not NULL; SyozokuName is required.
QString stored(const QString &value)
{
    // Only a null string changes; an empty string that is not null is already ''.
    return value.isNull() ? QStringLiteral("") : value;
}

QString text(const QSqlQuery &q, int column)
{
    return q.value(column).toString();
}

KihonRecord recordFrom(const QSqlQuery &q)
{
    KihonRecord r;
    r.syozokuName = text(q, 0);
    r.adminPasswordHash = text(q, 1);
    r.passwordHash = text(q, 2);
    r.dataPath = text(q, 3);
    // Any value but 0 means the server, as the engine switch always read it.
    r.dbType = q.value(4).toInt() == 0 ? EngineType::Local : EngineType::Server;
    r.hostName = text(q, 5);
    r.hostAddress = text(q, 6);
    // A NULL or non-numeric port reads as 0, which fillEmpty treats as unset.
    r.portNo = q.value(7).toInt();
    r.dataBaseName = text(q, 8);
    r.userName = text(q, 9);
    r.userPW = text(q, 10);
    r.dataKey = text(q, 11);
    // A row written before the setting existed keeps the default.
    r.backupKeep = q.value(12).toInt() > 0 ? q.value(12).toInt() : settingsDefaults::BackupKeep;
    // A missing or unknown mode, as in rows from before layout 3, reads as the default mode.
    r.sslMode = ConnectionSettings::isSslMode(text(q, 13)) ? text(q, 13)
                                                           : QString::fromLatin1(ConnectionSettings::DefaultSslMode);
    r.pendingDataKey = text(q, 14);
    r.sslRootCert = text(q, 15);
    return r;
}

// Typed passwords are hashed before the write lock is taken: the key
// derivation is slow on purpose.
QString typedHash(const QString &typed)
{
    // An empty typed password gives an empty hash, which hashToStore takes as keeping the stored
    // one.
    return typed.isEmpty() ? QString() : passwordHash::make(typed);
}

// The order of preference is the newly typed hash, then the row's stored hash, then a fresh hash
// of the preset password, so the first write stores a hash even when nothing was typed.
QString hashToStore(const QString &typedHash, const QString &stored, const char *defaultPassword)
{
    if (!typedHash.isEmpty())
        return typedHash;
    if (!stored.isEmpty())
        return stored;
    return passwordHash::make(QString::fromLatin1(defaultPassword));
}

Error missingRow()
{
    return Error(QStringLiteral("基本設定がまだ登録されていません。\n管理者による設定が必要です。"));
}

} // namespace

KihonSettings::KihonSettings(const QString &programFolder)
    : m_file(QDir(programFolder).filePath(QString::fromLatin1(FileName)))
{
}

bool KihonSettings::isFirstStart() const
{
    // A missing file, table or row counts as a first start; a file that cannot be opened throws
    // instead.
    return !readIfPresent();
}

void KihonSettings::CreateKihonTable()
{
    if (!QFileInfo::exists(m_file))
        createFile(m_file);
    KihonConnection c(m_file);
    // An existing table is only upgraded; a new one is created at the current layout directly,
    // with no ALTER steps.
    if (c.hasTable()) {
        upgradeLayout(c);
        return;
    }
    c.exec(CreateSql);
    c.exec(QStringLiteral("PRAGMA user_version = %1").arg(LayoutVersion));
}

std::optional<KihonRecord> KihonSettings::readIfPresent() const
{
    // Reading creates neither the file nor the table, but it does add missing columns to an older
    // table.
    if (!QFileInfo::exists(m_file))
        return std::nullopt;
    KihonConnection c(m_file);
    if (!c.hasTable())
        return std::nullopt;
    upgradeLayout(c);
    QSqlQuery q = c.exec(SelectSql);
    // A table without row 1 also counts as absent.
    if (!nextRow(q))
        return std::nullopt;
    return recordFrom(q);
}

KihonRecord KihonSettings::read() const
{
    if (std::optional<KihonRecord> record = readIfPresent())
        return *record;
    throw missingRow();
}

void KihonSettings::write(KihonRecord &record)
{
    const QString newAdminHash = typedHash(record.newAdminPassword);
    const QString newUserHash = typedHash(record.newPassword);
    // Creates or upgrades the file and the table on its own connection before the row's
    // transaction opens.
    CreateKihonTable();
    KihonConnection c(m_file);
    QSqlDatabase db = c.db();
    if (!db.transaction())
        throw toError(db.lastError(), EngineType::Local);
    QString adminHash, userHash;
    try {
        // The previous row is read inside the transaction, so a kept hash is the one being
        // replaced.
        QSqlQuery current = c.exec(SelectSql);
        // With no row yet, a default record has empty hashes, so the preset passwords are hashed.
        const KihonRecord old = nextRow(current) ? recordFrom(current) : KihonRecord();
        // finish releases the read statement before the write in the same transaction.
        current.finish();
        adminHash = hashToStore(newAdminHash, old.adminPasswordHash, settingsDefaults::AdminPassword);
        userHash = hashToStore(newUserHash, old.passwordHash, settingsDefaults::Password);
        c.exec(WriteSql, {
            {QStringLiteral(":SyozokuName"), stored(record.syozokuName)},
            {QStringLiteral(":AdminPassword"), adminHash},
            {QStringLiteral(":Password"), userHash},
            {QStringLiteral(":DataPath"), stored(record.dataPath)},
            {QStringLiteral(":DBType"), int(record.dbType)},
            {QStringLiteral(":HostName"), stored(record.hostName)},
            {QStringLiteral(":HostAddress"), stored(record.hostAddress)},
            {QStringLiteral(":PortNo"), record.portNo},
            {QStringLiteral(":DataBaseName"), stored(record.dataBaseName)},
            {QStringLiteral(":UserName"), stored(record.userName)},
            {QStringLiteral(":UserPW"), stored(record.userPW)},
            {QStringLiteral(":DataKey"), stored(record.dataKey)},
            {QStringLiteral(":BackupKeep"), record.backupKeep},
            {QStringLiteral(":SslMode"), stored(record.sslMode)},
            {QStringLiteral(":PendingDataKey"), stored(record.pendingDataKey)},
            {QStringLiteral(":SslRootCert"), stored(record.sslRootCert)},
        });
        if (!db.commit())
            throw toError(db.lastError(), EngineType::Local);
    } catch (...) {
        // Any failure, including a failed commit, rolls back and leaves the old row in place; the
        // record is then unchanged.
        db.rollback();
        throw;
    }
    // Only after a successful commit does the record take the stored hashes and drop the typed
    // passwords.
    record.adminPasswordHash = adminHash;
    record.passwordHash = userHash;
    record.newAdminPassword.clear();
    record.newPassword.clear();
}

void KihonSettings::configure(DataSession &session, const KihonRecord &record) const
{
    ConnectionSettings settings = record.toConnectionSettings();
    // A server has no data folder: its backups go beside the settings.
    if (!record.isLocal())
        settings.backupFolder = QFileInfo(m_file).absoluteDir().filePath(QStringLiteral("backup"));
    session.configure(settings);   // closes an open session first
}

KihonRecord KihonSettings::KihondataRead(DataSession &session, QString *notice)
{
    KihonRecord record = read();
    configure(session, record);
    // Returns at once for the server or when no key change is pending; the session is already
    // configured at this point.
    if (!record.isLocal() || record.pendingDataKey.isEmpty())
        return record;
    // A key change that has not confirmed its end. One still running holds
    // the register: wait for it, or name it; then look again.
    const RegisterLock lock(session, BulkStepKind::Rekey);
    // Read again under the lock, since the change that held the lock may have finished and
    // rewritten the row in the meantime.
    record = read();
    configure(session, record);
    const PendingKeyOutcome outcome = openWithPendingKey(session, record.pendingDataKey);
    // On None the row stays as it was read and nothing is written.
    if (outcome == PendingKeyOutcome::None)
        return record;
    // The key that actually opened the data, as the session now holds it, becomes the stored key,
    // and the pending key is cleared.
    record.dataKey = session.settings().dataKey;
    record.pendingDataKey.clear();
    write(record);
    // notice is optional; when given, it receives the text for the outcome.
    if (notice)
        *notice = pendingKeyNotice(outcome);
    return record;
}

} // namespace pelmora
