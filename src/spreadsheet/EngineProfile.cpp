// The kept profile is made in a temporary folder beside its place and
// renamed into it, so two programs starting at once never see half a
// profile; an flock on a file beside it tells whether an engine runs on it.
#include "spreadsheet/EngineProfile.h"
#include "spreadsheet/PdfCheck.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora {

namespace {

// Workbooks saved with stored values are calculated on loading all the same.
const char *const ProfileSettings = R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="ODFRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)";

constexpr mode_t OwnerOnly = 0700;

bool writeSettings(const QString &profile)
{
    const QString path = QDir(profile).filePath(QStringLiteral("user/registrymodifications.xcu"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    const qint64 size = qint64(qstrlen(ProfileSettings));
    return file.open(QIODevice::WriteOnly) && file.write(ProfileSettings) == size && file.flush()
           && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

// A folder of this user's alone, not a link to somewhere else.
bool ownedFolder(const QString &path)
{
    struct stat info{};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
           && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}

bool makeOwnedFolder(const QString &path)
{
    if (ownedFolder(path))
        return true;
    if (::mkdir(QFile::encodeName(path).constData(), OwnerOnly) != 0 && errno != EEXIST)
        return false;
    return ownedFolder(path);
}

// The kept profile in place, made once: a copy being made by another start
// at the same time is either not there yet or whole.
bool keptProfileReady(const QString &profile)
{
    if (ownedFolder(profile))
        return true;
    const QString parent = QFileInfo(profile).absolutePath();
    QDir().mkpath(QFileInfo(parent).absolutePath());
    if (!makeOwnedFolder(parent))
        return false;
    QByteArray draft = QFile::encodeName(profile + QStringLiteral(".new-XXXXXX"));
    if (!::mkdtemp(draft.data()))
        return false;
    const QString made = QFile::decodeName(draft);
    if (!writeSettings(made) || ::rename(draft.constData(), QFile::encodeName(profile).constData()) != 0)
        QDir(made).removeRecursively();   // another start put its copy in place first
    return ownedFolder(profile);
}

// The lock of the kept profile, taken without waiting; -1 when another
// engine holds it or it cannot be had.
int lockKept(const QString &profile)
{
    const QByteArray path = QFile::encodeName(profile + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

EngineProfile::EngineProfile(const QString &fallbackFolder)
{
    const QString kept = keptFolder();
    if (!kept.isEmpty() && keptProfileReady(kept)) {
        m_lock = lockKept(kept);
        if (m_lock >= 0) {
            m_folder = kept;
            return;
        }
    }
    // A fresh profile of this start's own: made again when the work folder
    // it lived in has gone.
    m_folder = fallbackFolder;
    if (QFileInfo(QDir(m_folder).filePath(QStringLiteral("user/registrymodifications.xcu"))).isFile())
        return;
    if (!writeSettings(m_folder)) {
        if (tempFolderFull(m_folder))
            throw Error(tempFolderFullMessage(), Error::Kind::File);
        throw Error(QString::fromUtf8(engineTexts::EngineNoFolder), Error::Kind::File);
    }
}

EngineProfile::~EngineProfile()
{
    if (m_lock >= 0)
        ::close(m_lock);
}

QString EngineProfile::url() const
{
    return QUrl::fromLocalFile(m_folder).toString();
}

QString EngineProfile::keptFolder()
{
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.isEmpty() ? QString() : QDir(cache).filePath(QStringLiteral("pelmora/lo-profile"));
}

} // namespace pelmora
