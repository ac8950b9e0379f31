#include "data/safety/BackupFolder.h"
#include "common/Error.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace pelmora {

namespace {

constexpr auto OwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

const QRegularExpression &backupName()
{
    static const QRegularExpression name(QStringLiteral("^\\d{8}-\\d{6}-[a-z]+(-[a-z]+)*(-\\d+)?\\.(db|dump)$"));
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
    if (QFile::permissions(m_path) != OwnerOnlyFolder && !QFile::setPermissions(m_path, OwnerOnlyFolder))
        throw Error(QString::fromUtf8(safetyTexts::FolderNotPrivate).arg(native(m_path)), Error::Kind::File);
}

QString BackupFolder::newFile(const QDateTime &when, const QString &stepSlug, const QString &suffix) const
{
    const QString stem = when.toString(QStringLiteral("yyyyMMdd-HHmmss-")) + stepSlug;
    const QDir dir(m_path);
    QString name = stem + suffix;
    // Two steps within one second keep both backups.
    for (int n = 2; QFileInfo::exists(dir.filePath(name)); ++n)
        name = QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix);
    return dir.filePath(name);
}

bool BackupFolder::isBackupName(const QString &fileName)
{
    return backupName().match(fileName).hasMatch();
}

QStringList BackupFolder::backups() const
{
    QStringList out;
    const QFileInfoList files = QDir(m_path).entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &f : files)
        if (isBackupName(f.fileName()))
            out << f.filePath();
    // The names begin with date and time, so name order is age order.
    return out;
}

QStringList BackupFolder::keepNewest(int keep) const
{
    QStringList files = backups();
    QStringList deleted;
    while (files.size() > qMax(keep, 1)) {
        const QString oldest = files.takeFirst();
        if (QFile::remove(oldest))
            deleted << oldest;
    }
    return deleted;
}

} // namespace pelmora
