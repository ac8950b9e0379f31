#include "data/safety/RegisterRekey.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/BulkStep.h"
#include "data/safety/SafetyTexts.h"

#include <QDir>

namespace pelmora {

QString rekeyRegister(DataSession &session, const QString &newKey,
                      const std::function<void(const QString &newKey)> &storeKey)
{
    if (session.engine() != EngineType::Local)
        throw Error(QString::fromUtf8(safetyTexts::RekeyServer));
    if (newKey.isEmpty())
        throw Error(QString::fromUtf8(safetyTexts::RekeyEmpty), Error::Kind::WrongKey);
    if (newKey == session.settings().dataKey)
        throw Error(QString::fromUtf8(safetyTexts::RekeySame));

    const BulkStep guard(session, BulkStepKind::Rekey);
    session.rekey(newKey);
    try {
        storeKey(newKey);
    } catch (const Error &e) {
        throw Error(QString::fromUtf8(safetyTexts::RekeyNotStored)
                        .arg(e.message(), QDir::toNativeSeparators(guard.backupFile())),
                    e.kind());
    }
    return guard.backupFile();
}

} // namespace pelmora
