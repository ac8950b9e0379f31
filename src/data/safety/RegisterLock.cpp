/*
 * Keeps one bulk step at a time on a register: the constructor polls a non-blocking attempt until
 * it gets the lock or the wait runs out, and the destructor gives back only a lock that was taken.
 * On the local engine it locks the lock file with flock() and writes the step's slug into it. A
 * process-wide list of held lock files lets runningLocalStep() leave out this program's own step.
 * On the server it takes a session advisory lock and names the step in application_name, and
 * holderServer() finds that name again through pg_locks.
 */
#include "data/safety/RegisterLock.h"
#include "common/Error.h"
#include "common/FileErrors.h"
#include "data/engine/DataSession.h"
#include "data/safety/SafetyTexts.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>

#include <sys/file.h>

namespace pelmora {

namespace {

// One key for the whole register: advisory locks are per database already.
constexpr qint64 ServerLockKey = 0x50454C4D;   // "PELM"
// holderServer() reads a step only from connection names that start with this prefix; any other
// name gives an empty slug.
const QString ServerNamePrefix = QStringLiteral("pelmora:");
// With DefaultWait of 5000 ms, this gives about 25 attempts before the constructor gives up.
constexpr std::chrono::milliseconds PollInterval{200};

// The CAST to BIGINT in each statement picks the one-argument bigint form of the advisory lock
// functions.
const QVariantMap KeyParam{{QStringLiteral(":K"), ServerLockKey}};

QString lockFilePath(const QString &dataPath)
{
    return QDir(dataPath).filePath(QString::fromLatin1(RegisterLock::LockFileName));
}

// The lock files this program holds: its own step is not another's, though
// flock() on a second descriptor would say so.
QStringList &heldHere()
{
    // Holds the absolute paths of the locks held now; tryLocal appends one and releaseLocal
    // removes one.
    static QStringList held;
    return held;
}

} // namespace

RegisterLock::RegisterLock(DataSession &session, BulkStepKind kind, std::chrono::milliseconds wait)
    : m_session(session), m_kind(kind)
{
    const bool local = session.engine() == EngineType::Local;
    QDeadlineTimer deadline(wait);
    // The first attempt runs before the deadline is checked, so a wait of zero still tries once
    // and then throws.
    while (!(local ? tryLocal() : tryServer())) {
        if (deadline.hasExpired()) {
            // The holder is read before m_file is reset, because holderLocal() reads through that
            // descriptor.
            const QString holder = local ? holderLocal() : holderServer();
            m_file.reset();
            throw Error(QString::fromUtf8(safetyTexts::LockHeld).arg(holder), Error::Kind::Lock);
        }
        QThread::msleep(quint32(PollInterval.count()));
    }
    // Set only after success, so a throwing constructor leaves nothing for the destructor to
    // release.
    m_held = true;
}

RegisterLock::~RegisterLock()
{
    if (!m_held)
        return;
    if (m_session.engine() == EngineType::Local)
        releaseLocal();
    else
        releaseServer();
}

bool RegisterLock::tryLocal()
{
    // The file is opened once and kept across polls, so every flock() attempt uses the same
    // descriptor.
    if (!m_file) {
        const QString path = lockFilePath(m_session.settings().dataPath);
        m_file = std::make_unique<QFile>(path);
        if (!m_file->open(QIODevice::ReadWrite, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            const QString reason = fileErrorReason(*m_file, FileUse::Write);
            m_file.reset();
            throw Error(QString::fromUtf8(safetyTexts::LockFileFailed).arg(QDir::toNativeSeparators(path), reason),
                        Error::Kind::File);
        }
    }
    if (::flock(m_file->handle(), LOCK_EX | LOCK_NB) != 0)
        return false;
    // Ours now: the step's name for whoever comes next.
    m_file->resize(0);
    m_file->seek(0);
    m_file->write(bulkStepSlug(m_kind).toLatin1() + '\n');
    m_file->flush();
    // The path is made absolute so a relative and an absolute form of one folder match in
    // runningLocalStep().
    heldHere().append(QFileInfo(m_file->fileName()).absoluteFilePath());
    return true;
}

QString RegisterLock::runningLocalStep(const QString &dataPath)
{
    QFile file(lockFilePath(dataPath));
    // A missing or unreadable lock file reads as no running step.
    if (heldHere().contains(QFileInfo(file.fileName()).absoluteFilePath()) || !file.open(QIODevice::ReadOnly))
        return {};
    // A shared lock is refused only while a step holds its exclusive one.
    if (::flock(file.handle(), LOCK_SH | LOCK_NB) == 0) {
        ::flock(file.handle(), LOCK_UN);
        return {};
    }
    // This reads the slug line that tryLocal() wrote.
    return QString::fromLatin1(file.readLine()).trimmed();
}

QString RegisterLock::holderLocal()
{
    // With no open file there is nothing to read, so an empty slug goes to the caption.
    if (!m_file)
        return bulkStepCaptionOf(QString());
    m_file->seek(0);
    return bulkStepCaptionOf(QString::fromLatin1(m_file->readLine()).trimmed());
}

void RegisterLock::releaseLocal()
{
    // The file is emptied before it is unlocked, so the next one who waits never sees this step's
    // name.
    heldHere().removeOne(QFileInfo(m_file->fileName()).absoluteFilePath());
    m_file->resize(0);
    ::flock(m_file->handle(), LOCK_UN);
    m_file.reset();
}

bool RegisterLock::tryServer()
{
    try {
        // Returns false at once while another connection holds the key. The lock stays until
        // unlock or disconnect.
        if (!m_session.scalar(QStringLiteral("SELECT pg_try_advisory_lock(CAST(:K AS BIGINT))"), KeyParam).toBool())
            return false;
        m_session.exec(QStringLiteral("SELECT set_config('application_name', :N, false)"),
                       {{QStringLiteral(":N"), ServerNamePrefix + bulkStepSlug(m_kind)}});
    } catch (const Error &e) {
        // Session errors are rewrapped as a lock message that keeps the original kind.
        throw Error(QString::fromUtf8(safetyTexts::LockServerFailed).arg(e.message()), e.kind());
    }
    return true;
}

QString RegisterLock::holderServer()
{
    // pg_locks splits a bigint advisory key into classid (high 32 bits) and objid (low 32), with
    // objsubid 1. The key here is below 2^32, so classid is 0 and objid equals the key.
    const QString name = m_session
                             .scalar(QStringLiteral(
                                         "SELECT a.application_name FROM pg_locks l "
                                         "JOIN pg_stat_activity a ON a.pid = l.pid "
                                         "WHERE l.locktype = 'advisory' AND l.granted AND l.objsubid = 1 "
                                         "AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) "
                                         "AND CAST(l.classid AS BIGINT) * 4294967296 + CAST(l.objid AS BIGINT) "
                                         "= CAST(:K AS BIGINT)"),
                                     KeyParam)
                             .toString();
    // For example, "pelmora:grade-advance" gives the slug "grade-advance".
    return bulkStepCaptionOf(name.startsWith(ServerNamePrefix) ? name.mid(ServerNamePrefix.size()) : QString());
}

void RegisterLock::releaseServer()
{
    // A closed session has dropped the lock with its connection.
    if (!m_session.isOpen())
        return;
    try {
        m_session.exec(QStringLiteral("SELECT pg_advisory_unlock(CAST(:K AS BIGINT))"), KeyParam);
        // A plain "pelmora" lacks the prefix, so holderServer() no longer finds a step in it.
        m_session.exec(QStringLiteral("SELECT set_config('application_name', :N, false)"),
                       {{QStringLiteral(":N"), QStringLiteral("pelmora")}});
    } catch (const Error &) {
        // Unlocking at the end of a step must not hide the step's own outcome;
        // the lock goes with the connection at the latest.
    }
}

} // namespace pelmora
