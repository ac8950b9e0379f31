#pragma once

#include "data/safety/BulkStepKind.h"

#include <QFile>

#include <chrono>
#include <memory>

namespace pelmora {

class DataSession;

// The register-wide lock a bulk step holds for its whole run, so two imports,
// or an import and a grade advance, never interleave on one register.
//
// Local engine: flock() on "students.lock" beside the data file. The kernel
// drops it when the holder ends in any way, killed included. The holder's
// step is written into the file for the message of the one who waits.
// Server: a session-level advisory lock on the data session's connection,
// dropped at unlock or disconnect. The holder's step goes into its
// connection's application_name ("pelmora:grade-advance"), which others read
// from pg_stat_activity beside pg_locks: no table is needed, and nothing is
// left behind by a holder that died.
class RegisterLock
{
public:
    static constexpr const char *LockFileName = "students.lock";
    static constexpr std::chrono::milliseconds DefaultWait{5000};

    // Waits up to wait, polling, then throws an Error of kind Lock that names
    // the step that is running.
    RegisterLock(DataSession &session, BulkStepKind kind, std::chrono::milliseconds wait = DefaultWait);
    ~RegisterLock();

    // Local engine: the slug of the step holding the register of the data
    // folder now, or empty when none does. Only looks; takes nothing.
    static QString runningLocalStep(const QString &dataPath);

    RegisterLock(const RegisterLock &) = delete;
    RegisterLock &operator=(const RegisterLock &) = delete;

private:
    bool tryLocal();
    bool tryServer();
    QString holderLocal();
    QString holderServer();
    void releaseLocal();
    void releaseServer();

    DataSession &m_session;
    BulkStepKind m_kind;
    std::unique_ptr<QFile> m_file;
    bool m_held = false;
};

} // namespace pelmora
