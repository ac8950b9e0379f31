#include "data/safety/RegisterBackup.h"
#include "common/Error.h"
#include "common/FileErrors.h"
#include "data/engine/DataSession.h"
#include "data/engine/SqlCipherDriver.h"
#include "data/safety/BackupFolder.h"
#include "data/safety/CipherFile.h"
#include "data/safety/PageCopy.h"
#include "data/safety/PgTools.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QScopeGuard>

#include <sqlite3.h>

#include <cstdio>

namespace pelmora {

namespace {

constexpr auto OwnerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

Error diskFull(const QString &file)
{
    return Error(QString::fromUtf8(safetyTexts::DiskFull).arg(native(QFileInfo(file).absolutePath())),
                 Error::Kind::File);
}

// The empty file, owner-only before any data goes in.
void createPrivate(const QString &file)
{
    QFile::remove(file);   // a partial file left by an earlier failure
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnlyFile))
        throw Error(QString::fromUtf8(safetyTexts::FileNotCreated).arg(native(file), fileErrorReason(f, FileUse::Write)),
                    Error::Kind::File);
}

void finish(const QString &partial, const QString &file)
{
    if (!QFile::setPermissions(partial, OwnerOnlyFile)
        || std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(file).constData()) != 0)
        throw Error(QString::fromUtf8(safetyTexts::FileNotRenamed).arg(native(file)), Error::Kind::File);
}

sqlite3 *sessionHandle(DataSession &session)
{
    return static_cast<sqlite3 *>(session.database().driver()->handle().value<void *>());
}

} // namespace

QString RegisterBackup::suffix() const
{
    return m_session.engine() == EngineType::Local ? QStringLiteral(".db") : QStringLiteral(".dump");
}

QString RegisterBackup::write(const QString &stepSlug)
{
    const QString path = m_session.settings().backupPath();
    if (path.isEmpty())
        throw Error(QString::fromUtf8(safetyTexts::NoServerFolder), Error::Kind::File);
    const BackupFolder folder(path);
    folder.prepare();
    // Backups run one at a time (the register lock): any partial file here
    // is from one that was killed, and may hold the register unencrypted.
    folder.removeLeftovers();
    const QString file = folder.newFile(QDateTime::currentDateTime(), stepSlug, suffix());
    writeTo(file);
    folder.keepNewest(m_session.settings().backupKeep);
    return file;
}

void RegisterBackup::writeTo(const QString &file)
{
    const QString partial = file + QStringLiteral(".part");
    createPrivate(partial);
    auto dropPartial = qScopeGuard([&partial] {
        for (const char *companion : {"", "-journal", "-wal", "-shm"})
            QFile::remove(partial + QLatin1String(companion));
    });
    if (m_session.engine() == EngineType::Local)
        writeLocal(partial);
    else
        writeServer(partial);
    finish(partial, file);
    dropPartial.dismiss();
}

void RegisterBackup::writeLocal(const QString &partial)
{
    sqlite3 *source = sessionHandle(m_session);
    // The copy takes the key the session derived (and so the data file's
    // salt): it opens with the passphrase like the data file, and neither
    // writing nor reading it back derives the key again.
    const QByteArray &rawKey = static_cast<const SqlCipherDriver *>(m_session.database().driver())->rawKey();
    const QString key = rawKey.isEmpty() ? m_session.settings().dataKey : QString::fromLatin1(rawKey);
    CipherFile target(partial, key, CipherFile::Mode::Create);
    int rc = target.ok() ? copyDatabase(source, target.handle()) : SQLITE_CANTOPEN;
    // The copy carries the register's write-ahead mode; a backup at rest is
    // one self-contained file, and reading it later must not add companions.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(target.handle(), "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr);
    if (errorCodeOf(target.handle(), rc) == SQLITE_FULL)
        throw diskFull(partial);
    if (rc != SQLITE_OK)
        throw Error(QString::fromUtf8(safetyTexts::LocalCopyFailed).arg(native(partial), target.errorText()),
                    Error::Kind::File);
    if (!target.close())
        throw Error(QString::fromUtf8(safetyTexts::LocalCopyFailed).arg(native(partial), target.errorText()),
                    Error::Kind::File);
    // Read back: the copy must open with the key.
    CipherFile check(partial, key, CipherFile::Mode::Read);
    if (!check.ok())
        throw Error(QString::fromUtf8(safetyTexts::DumpIncomplete).arg(native(partial)), Error::Kind::File);
}

void RegisterBackup::writeServer(const QString &partial)
{
    const ConnectionSettings &server = m_session.settings();
    const QString dump = QStringLiteral("pg_dump");
    const PgToolRun run = runPgTool(dump, {QStringLiteral("--format=custom"), QStringLiteral("--file=") + partial},
                                    server);
    if (run.diskFull())
        throw diskFull(partial);
    if (run.exitCode != 0)
        throw Error(pgToolError(dump, run), Error::Kind::File);

    // Complete: the archive's header is there and its table of contents reads.
    QFile f(partial);
    const bool header = f.open(QIODevice::ReadOnly) && f.read(5) == "PGDMP";
    f.close();
    const QString restore = QStringLiteral("pg_restore");
    if (!header || runPgTool(restore, {QStringLiteral("--list"), partial}, server).exitCode != 0)
        throw Error(QString::fromUtf8(safetyTexts::DumpIncomplete).arg(native(partial)), Error::Kind::File);
}

} // namespace pelmora
