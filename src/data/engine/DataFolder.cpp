/*
 * Checks and prepares the local engine's data folder and data file. checkUsable throws a
 * pelmora::Error with a Japanese message for the first way a folder fails; create and
 * createDataFile make the folder and file readable only by their owner. Network folders are
 * recognized from the file system type reported by statfs.
 */
#include "data/engine/DataFolder.h"
#include "data/engine/DataFolderTexts.h"
#include "common/Error.h"
#include "common/FileErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/statfs.h>
#include <unistd.h>

namespace pelmora::dataFolder {

namespace {

// statfs() f_type values (linux/magic.h).
constexpr qint64 NfsMagic = 0x6969;
constexpr qint64 SmbMagic = 0x517B;
constexpr qint64 Smb2Magic = 0xFE534D42;
constexpr qint64 CifsMagic = 0xFF534D42;
constexpr qint64 FuseMagic = 0x65735546;   // sshfs and other FUSE mounts

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

bool isNetworkFileSystem(qint64 fsType)
{
    switch (fsType) {
    case NfsMagic:
    case SmbMagic:
    case Smb2Magic:
    case CifsMagic:
    case FuseMagic:
        return true;
    default:
        return false;
    }
}

QString readOnlyMessage(const QString &path, int error)
{
    // EROFS from access() means the whole drive is read-only. Any other errno is reported as a
    // missing permission on the folder itself.
    return QString::fromUtf8(error == EROFS ? dataFolderTexts::ReadOnlyDrive : dataFolderTexts::ReadOnlyFolder)
        .arg(native(path));
}

void checkUsable(const QString &path)
{
    const QFileInfo info(path);
    // The checks run in order (existence, then type, then permission, then file system), so the
    // message names the first failure found.
    if (path.isEmpty() || !info.exists())
        throw Error(QString::fromUtf8(dataFolderTexts::Missing).arg(native(path)), Error::Kind::Connection);
    if (!info.isDir())
        throw Error(QString::fromUtf8(dataFolderTexts::IsAFile).arg(native(path)), Error::Kind::Connection);
    const QByteArray encoded = QFile::encodeName(path);
    // Write permission is needed to create files in the folder, and search permission (X_OK) to
    // reach them by name. errno is read right after the failing call.
    if (::access(encoded.constData(), W_OK | X_OK) != 0)
        throw Error(readOnlyMessage(path, errno), Error::Kind::File);
    struct statfs fs{};
    // A failing statfs is not treated as an error; only a recognized network type refuses the
    // folder.
    if (::statfs(encoded.constData(), &fs) == 0 && isNetworkFileSystem(qint64(fs.f_type)))
        throw Error(QString::fromUtf8(dataFolderTexts::NetworkFolder).arg(native(path)), Error::Kind::Connection);
}

bool create(const QString &path)
{
    // mkpath also succeeds when the folder already exists, and the permissions are then narrowed
    // on that existing folder as well.
    if (!QDir().mkpath(path))
        return false;
    // These flags give the same owner-only mode as OwnerOnlyFolderMode, 0700.
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    return QFile::setPermissions(path, ownerOnly);
}

void createDataFile(const QString &file)
{
    if (QFileInfo::exists(file))
        return;
    QFile f(file);
    // NewOnly fails if the file appeared between the check and the open; that is accepted because
    // the file then exists. Only a failed open with still no file throws, giving the reason from
    // fileErrorReason.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && !QFileInfo::exists(file))
        throw Error(QString::fromUtf8(dataFolderTexts::FileNotCreated).arg(native(file), fileErrorReason(f, FileUse::Write)),
                    Error::Kind::File);
}

} // namespace pelmora::dataFolder
