#pragma once

#include <QString>

namespace pelmora {

class DataSession;

// What opening found when the settings held a pending key (a key change
// that had not confirmed its end).
enum class PendingKeyOutcome {
    None,          // no pending key: nothing to settle
    OldKeyOpens,   // the change was cut short before the file changed
    NewKeyOpens,   // the file was changed and the new key never stored
};

// Opens the local data file of a session when the settings hold a pending
// key beside its data key, and leaves the session configured with the key
// that opened it; the caller stores that key and drops the pending one. The
// stored key is tried first: a re-encryption cut short leaves a journal in
// the old key, which only that key rolls back. Throws the stored key's
// error when neither key opens the file; the session keeps its settings.
//
// The caller holds the register lock, so that a key change still running
// in another program is waited for, not mistaken for one cut short.
PendingKeyOutcome openWithPendingKey(DataSession &session, const QString &pendingKey);

// The message for the user: a key change was cut short, and how it ended.
QString pendingKeyNotice(PendingKeyOutcome outcome);

} // namespace pelmora
