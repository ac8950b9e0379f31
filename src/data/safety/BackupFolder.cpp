/*
 * Names, lists and prunes the backup files of one folder. prepare creates the folder and limits it
 * to its owner; newFile picks a free name from the time and step; backups sorts files of the
 * backup pattern by an age key of time and in-second number, and keepNewest deletes from the front
 * of that order. removeLeftovers deletes ".part" files of backup names; files outside the pattern
 * are never listed or deleted.
 */
#include "data/safety/BackupFolder.h"
#include "common/Error.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace pelmora {

namespace {

constexpr auto OwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// "20270331-154502-grade-advance-2.db": time, step, the number within the second.
const QRegularExpression &backupName()
{
    static const QRegularExpression name(
        QStringLiteral("^(\\d{8}-\\d{6})-[a-z]+(?:-[a-z]+)*(?:-(\\d+))?\\.(?:db|dump)$"));
    return name;
}

// Age order: the time, then the number within the second (none is the first).
QString ageKey(const QString &fileName)
{
    const QRegularExpressionMatch m = backupName().match(fileName);
    // A name without a number counts as 1 and the number is padded to six digits, so
    // "…-154502-x.db" (key "20270331-154502-000001") sorts before "…-154502-x-2.db" ("…-000002"),
    // and "-10" after "-9".
    const int n = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    return m.captured(1) + QStringLiteral("-%1").arg(n, 6, 10, QLatin1Char('0'));
}

// A backup's partial file, or a companion the engine made beside it.
const QRegularExpression &leftoverName()
{
    static const QRegularExpression name(QStringLiteral("^(.+)\\.part(?:-journal|-wal|-shm)?$"));
    return name;
}

} // namespace

void BackupFolder::prepare() const
{
    const QFileInfo info(m_path);
    if (info.exists() && !info.isDir())
        throw Error(QString::fromUtf8(safetyTexts::FolderNotCreated)
                        .arg(native(m_path), QString::fromUtf8(safetyTexts::FolderIsFile)),
                    Error::Kind::File);
    if (!info.exists() && !QDir().mkpath(m_path))
        throw Error(QString::fromUtf8(safetyTexts::FolderNotCreated)
                        .arg(native(m_path), QString::fromUtf8(safetyTexts::FolderNoPermission)),
                    Error::Kind::File);
    // Permissions are set only when they differ from 0700; a folder that cannot be made owner-only
    // makes prepare throw.
    if (QFile::permissions(m_path) != OwnerOnlyFolder && !QFile::setPermissions(m_path, OwnerOnlyFolder))
        throw Error(QString::fromUtf8(safetyTexts::FolderNotPrivate).arg(native(m_path)), Error::Kind::File);
}

QString BackupFolder::newFile(const QDateTime &when, const QString &stepSlug, const QString &suffix) const
{
    const QString time = when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // Steps within one second keep all their backups, numbered after the
    // last one of that second, so a name freed by retention is not reused.
    int last = 0;
    for (const QString &file : backups()) {
        const QString key = ageKey(QFileInfo(file).fileName());
        if (key.startsWith(time))
            last = qMax(last, key.section(u'-', 2).toInt());
    }
    const QString stem = time + u'-' + stepSlug;
    // With no backup yet in that second the name carries no number.
    const QString name = last == 0 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(last + 1).arg(suffix);
    return QDir(m_path).filePath(name);
}

bool BackupFolder::isBackupName(const QString &fileName)
{
    return backupName().match(fileName).hasMatch();
}

QStringList BackupFolder::backups() const
{
    QList<QPair<QString, QString>> found;
    const QFileInfoList files = QDir(m_path).entryInfoList(QDir::Files);
    for (const QFileInfo &f : files)
        if (isBackupName(f.fileName()))
            found.append({ageKey(f.fileName()), f.filePath()});
    std::sort(found.begin(), found.end());
    QStringList out;
    for (const auto &[key, file] : found)
        out << file;
    return out;
}

QStringList BackupFolder::removeLeftovers() const
{
    QStringList deleted;
    // Hidden and system entries are listed too, so leftovers with those attributes are found as
    // well.
    const QFileInfoList files = QDir(m_path).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &f : files) {
        const QRegularExpressionMatch m = leftoverName().match(f.fileName());
        // The part before ".part" must itself be a backup name:
        // "20270331-154502-grade-advance.db.part-wal" qualifies, "notes.db.part" does not.
        if (m.hasMatch() && isBackupName(m.captured(1)) && QFile::remove(f.filePath()))
            deleted << f.filePath();
    }
    return deleted;
}

QStringList BackupFolder::keepNewest(int keep) const
{
    QStringList files = backups();
    QStringList deleted;
    // A file that cannot be removed is still taken off the list, so the loop ends; it is only left
    // out of the returned list.
    while (files.size() > qMax(keep, 1)) {
        const QString oldest = files.takeFirst();
        if (QFile::remove(oldest))
            deleted << oldest;
    }
    return deleted;
}

} // namespace pelmora
