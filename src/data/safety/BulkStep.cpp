/*
 * Takes the register lock in the member initialiser first, then writes a backup named by the
 * step's slug, reporting through the optional status callback.
 */
#include "data/safety/BulkStep.h"
#include "common/Error.h"
#include "data/safety/RegisterBackup.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>

namespace pelmora {

BulkStep::BulkStep(DataSession &session, BulkStepKind kind, const StatusText &showStatus)
    : m_lock(session, kind)
{
    if (showStatus)
        showStatus(QString::fromUtf8(safetyTexts::BackupRunning));
    try {
        m_backupFile = RegisterBackup(session).write(bulkStepSlug(kind));
    } catch (const Error &e) {
        // Throwing here destroys the already built lock member, so the step never starts; the
        // message adds the step's caption.
        throw Error(QString::fromUtf8(safetyTexts::BackupStopped).arg(bulkStepCaption(kind), e.message()), e.kind());
    }
    if (showStatus)
        showStatus(backupNote());
}

QString BulkStep::backupNote() const
{
    return QString::fromUtf8(safetyTexts::BackupWritten).arg(QDir::toNativeSeparators(m_backupFile));
}

} // namespace pelmora
