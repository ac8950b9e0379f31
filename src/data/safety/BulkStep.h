#pragma once

#include "data/safety/BulkStepKind.h"
#include "data/safety/RegisterLock.h"

#include <QString>

#include <functional>

namespace pelmora {

class DataSession;

// The guard of a step that changes the whole register: it takes the register
// lock (one bulk step at a time), then writes a backup, and holds the lock
// until it goes out of scope. A step uses it in one line before it reads
// anything:
//
//     const BulkStep guard(session, BulkStepKind::GradeAdvance);
//
// A lock held by another step, or a backup that cannot be written, throws
// pelmora::Error before the step has changed anything; the backup's error
// names the step and the reason.
class BulkStep
{
public:
    using StatusText = std::function<void(const QString &)>;

    BulkStep(DataSession &session, BulkStepKind kind, const StatusText &showStatus = {});

    // The backup written before the step.
    QString backupFile() const { return m_backupFile; }
    // "バックアップを作成しました: …" for a status bar, a message or a line.
    QString backupNote() const;

private:
    RegisterLock m_lock;
    QString m_backupFile;
};

} // namespace pelmora
