#include "app/settings/ProgramFolder.h"
#include "app/settings/SettingsDefaults.h"
#include "common/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora {

namespace {

bool isWritableFolder(const QString &dir)
{
    const QFileInfo info(dir);
    return !dir.isEmpty() && info.isDir() && info.isWritable();
}

QString ensureFolder(const QString &dir)
{
    const QString absolute = QDir::cleanPath(QDir(dir).absolutePath());
    if (!QFileInfo(absolute).isDir() && !QDir().mkpath(absolute))
        throw Error(QStringLiteral("プログラムフォルダ「%1」を作成できません。").arg(QDir::toNativeSeparators(absolute)),
                    Error::Kind::File);
    return absolute;
}

} // namespace

ProgramFolder ProgramFolder::locate(const QString &explicitHome)
{
    return locate(explicitHome, QCoreApplication::applicationDirPath());
}

ProgramFolder ProgramFolder::locate(const QString &explicitHome, const QString &executableDir)
{
    if (!explicitHome.isEmpty())
        return ProgramFolder(ensureFolder(explicitHome));
    if (isWritableFolder(executableDir))
        return ProgramFolder(QDir::cleanPath(QDir(executableDir).absolutePath()));
    return ProgramFolder(ensureFolder(userFolder()));
}

QString ProgramFolder::userFolder()
{
    // Not AppLocalDataLocation itself: that follows the application name,
    // which differs between pelmora and pelmora-cli, and both must share
    // one folder.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QString::fromLatin1(UserFolderName));
}

QString ProgramFolder::filePath(const QString &name) const
{
    return QDir(m_path).filePath(name);
}

QString ProgramFolder::defaultDataPath() const
{
    return filePath(QString::fromLatin1(settingsDefaults::DataFolderName));
}

} // namespace pelmora
