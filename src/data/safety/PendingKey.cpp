/*
 * Settles an interrupted key change on a local session by trying the stored key, then the pending
 * one, and turns the outcome into a notice.
 */
#include "data/safety/PendingKey.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/SafetyTexts.h"

namespace pelmora {

PendingKeyOutcome openWithPendingKey(DataSession &session, const QString &pendingKey)
{
    const ConnectionSettings settings = session.settings();
    if (settings.type != EngineType::Local || pendingKey.isEmpty())
        return PendingKeyOutcome::None;
    try {
        session.database();
        return PendingKeyOutcome::OldKeyOpens;
    } catch (const Error &stored) {
        // Only a wrong-key failure leads on to the pending key; any other error passes on
        // unchanged.
        if (stored.kind() != Error::Kind::WrongKey)
            throw;
        ConnectionSettings tried = settings;
        tried.dataKey = pendingKey;
        session.configure(tried);
        try {
            session.database();
            return PendingKeyOutcome::NewKeyOpens;
        } catch (const Error &) {
            // The original settings are restored before the stored key's error is rethrown, so the
            // caller sees the first failure.
            session.configure(settings);
            throw stored;
        }
    }
}

QString pendingKeyNotice(PendingKeyOutcome outcome)
{
    switch (outcome) {
    case PendingKeyOutcome::None:
        return {};
    case PendingKeyOutcome::OldKeyOpens:
        return QString::fromUtf8(safetyTexts::PendingKeyOld);
    case PendingKeyOutcome::NewKeyOpens:
        return QString::fromUtf8(safetyTexts::PendingKeyNew);
    }
    return {};
}

} // namespace pelmora
