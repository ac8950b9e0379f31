// The work folder lives as long as the program: made with mkdtemp (mode
// 0700), removed by an exit handler on an ordinary end and by a signal
// handler on SIGINT, SIGTERM and SIGHUP. The signal handler may only make
// async-signal-safe calls, so the path is kept in a plain buffer and the
// tree is removed with openat/getdents64/unlinkat.
#include "spreadsheet/WorkFolder.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include "common/Error.h"
#include "common/FileErrorsTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora::workFolder {

namespace {

constexpr int EndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int MaxGroups = 8;

std::mutex madeLock;
QString madePath;
char rootPath[PATH_MAX];
char endingPath[PATH_MAX];   // the folder renamed while it goes
std::atomic<bool> rootReady{false};
std::atomic<pid_t> owner{0};
std::atomic<pid_t> engineGroups[MaxGroups];

// Removes `name` below `parent` and everything in it; async-signal-safe.
// Entries that appear while it works are taken in a second pass.
void removeTree(int parent, const char *name, int depth)
{
    if (::unlinkat(parent, name, 0) == 0 || (errno != EISDIR && errno != EPERM) || depth > 40)
        return;
    const int dir = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dir < 0)
        return;
    for (int pass = 0; pass < 3; ++pass) {
        ::lseek(dir, 0, SEEK_SET);
        alignas(8) char entries[2048];
        long n;
        while ((n = ::getdents64(dir, entries, sizeof entries)) > 0) {
            for (long at = 0; at < n;) {
                const auto *entry = reinterpret_cast<const struct dirent64 *>(entries + at);
                at += entry->d_reclen;
                const char *child = entry->d_name;
                if (std::strcmp(child, ".") == 0 || std::strcmp(child, "..") == 0)
                    continue;
                removeTree(dir, child, depth + 1);
            }
        }
        if (::unlinkat(parent, name, AT_REMOVEDIR) == 0)
            break;
    }
    ::close(dir);
}

void endEngines()
{
    for (auto &group : engineGroups) {
        const pid_t g = group.load();
        if (g > 0)
            ::kill(-g, SIGKILL);
    }
}

// Renamed first, so that nothing more can be written under the old path
// while the tree goes; a rename that fails leaves the folder where it is.
void removeRoot()
{
    if (!rootReady.exchange(false) || ::getpid() != owner.load())
        return;
    endEngines();
    if (::rename(rootPath, endingPath) == 0)
        removeTree(AT_FDCWD, endingPath, 0);
    else
        removeTree(AT_FDCWD, rootPath, 0);
}

void onEndingSignal(int signal)
{
    const int saved = errno;
    removeRoot();
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    errno = saved;
    // Delivered again once the handler returns, now ending the program as
    // the signal would have.
    ::raise(signal);
}

void installHandlers()
{
    struct sigaction action{};
    action.sa_handler = onEndingSignal;
    ::sigemptyset(&action.sa_mask);
    for (const int signal : EndingSignals)
        ::sigaddset(&action.sa_mask, signal);
    for (const int signal : EndingSignals) {
        struct sigaction previous{};
        ::sigaction(signal, nullptr, &previous);
        // A signal the program was started to ignore (nohup, a background
        // job's SIGINT) stays ignored.
        if (previous.sa_handler != SIG_IGN)
            ::sigaction(signal, &action, nullptr);
    }
}

QString reasonOf(int error)
{
    if (error == ENOSPC || error == EDQUOT)
        return QString::fromUtf8(fileErrorsTexts::DiskFull);
    if (error == EACCES || error == EROFS || error == EPERM)
        return QString::fromUtf8(engineTexts::TempNotWritable);
    if (error == ENOENT || error == ENOTDIR)
        return QString::fromUtf8(engineTexts::TempMissing);
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString path()
{
    const std::lock_guard guard(madeLock);
    if (!madePath.isEmpty() && rootReady.load())
        return madePath;
    const QString temp = QDir::tempPath();
    QByteArray name = QFile::encodeName(QStringLiteral("%1/pelmora-%2-XXXXXX").arg(temp).arg(::getpid()));
    if (size_t(name.size()) + 8 >= sizeof rootPath || !::mkdtemp(name.data())) {
        const int error = name.size() + 8 >= qsizetype(sizeof rootPath) ? ENAMETOOLONG : errno;
        throw Error(QString::fromUtf8(engineTexts::WorkFolderFailed).arg(QDir::toNativeSeparators(temp), reasonOf(error)),
                    Error::Kind::File);
    }
    std::strcpy(rootPath, name.constData());
    std::strcpy(endingPath, name.constData());
    std::strcat(endingPath, ".ending");
    owner = ::getpid();
    static const bool once = [] {
        installHandlers();
        std::atexit(removeRoot);
        return true;
    }();
    Q_UNUSED(once);
    madePath = QFile::decodeName(name);
    rootReady = true;
    return madePath;
}

QString pattern(const QString &name)
{
    return path() + u'/' + name + QStringLiteral("-XXXXXX");
}

void keepPrivate(const QString &file)
{
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

int removeLeftovers(const QString &tempFolder)
{
    static const QRegularExpression ours(QStringLiteral("^pelmora-(\\d+)-"));
    const QDir temp(tempFolder);
    int removed = 0;
    const auto entries = temp.entryList({QStringLiteral("pelmora-*")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &entry : entries) {
        const QRegularExpressionMatch match = ours.match(entry);
        if (!match.hasMatch())
            continue;
        const QByteArray local = QFile::encodeName(temp.filePath(entry));
        struct stat info{};
        if (::lstat(local.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        const pid_t pid = pid_t(match.captured(1).toLongLong());
        // A process that still runs under that id keeps its folder (EPERM:
        // it runs, as another user).
        if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM)
            continue;
        if (QDir(temp.filePath(entry)).removeRecursively())
            ++removed;
    }
    return removed;
}

void addEngineGroup(qint64 group)
{
    for (auto &slot : engineGroups) {
        pid_t empty = 0;
        if (slot.compare_exchange_strong(empty, pid_t(group)))
            return;
    }
}

void removeEngineGroup(qint64 group)
{
    for (auto &slot : engineGroups) {
        pid_t held = pid_t(group);
        if (slot.compare_exchange_strong(held, 0))
            return;
    }
}

int lifeLine()
{
    static const int readEnd = [] {
        int ends[2];
        return ::pipe2(ends, O_CLOEXEC) == 0 ? ends[0] : -1;
    }();
    return readEnd;
}

} // namespace pelmora::workFolder
