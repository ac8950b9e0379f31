#include "data/safety/RegisterRekey.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/BulkStep.h"
#include "data/safety/PendingKey.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>

namespace pelmora {

namespace {

// After a failed re-encryption: stores the key that opens the file and
// drops the pending one. True when that is the new key (the change was
// made after all). When this cannot tell, the pending key stays for the
// next opening to settle.
bool settledAfterFailure(DataSession &session, const QString &oldKey, const QString &newKey,
                         const StoreKeys &storeKeys)
{
    try {
        ConnectionSettings settings = session.settings();
        settings.dataKey = oldKey;
        session.configure(settings);
        const bool changed = openWithPendingKey(session, newKey) == PendingKeyOutcome::NewKeyOpens;
        storeKeys(session.settings().dataKey, QString());
        return changed;
    } catch (const Error &) {
        return false;
    }
}

} // namespace

QString rekeyRegister(DataSession &session, const QString &newKey, const StoreKeys &storeKeys)
{
    if (session.engine() != EngineType::Local)
        throw Error(QString::fromUtf8(safetyTexts::RekeyServer));
    if (newKey.isEmpty())
        throw Error(QString::fromUtf8(safetyTexts::RekeyEmpty), Error::Kind::WrongKey);
    const QString oldKey = session.settings().dataKey;
    if (newKey == oldKey)
        throw Error(QString::fromUtf8(safetyTexts::RekeySame));

    const BulkStep guard(session, BulkStepKind::Rekey);
    // Before the file changes: whichever key it ends with is stored.
    storeKeys(oldKey, newKey);
    try {
        session.rekey(newKey);
    } catch (const Error &) {
        // Which key the file has now is what counts, not what failed.
        if (!settledAfterFailure(session, oldKey, newKey, storeKeys))
            throw;
    }
    try {
        storeKeys(newKey, QString());
    } catch (const Error &e) {
        throw Error(QString::fromUtf8(safetyTexts::RekeyNotStored)
                        .arg(e.message(), QDir::toNativeSeparators(guard.backupFile())),
                    e.kind());
    }
    return guard.backupFile();
}

} // namespace pelmora
