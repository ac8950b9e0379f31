#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora {

// The raw key of an encrypted data file, "x'<key><salt>'" in hex, derived
// from the passphrase and the file's salt as the engine itself derives it
// (PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes; the salt is the file's first
// 16 bytes). The engine takes it without deriving again, so the key is
// derived once per open and not again for every copy (a backup) made with
// it; a file made with it opens with the passphrase like any other, and a
// new file (shorter than a salt) gets a new random salt. Empty when the
// passphrase is empty or the derivation failed; the caller then gives the
// engine the passphrase.
QByteArray derivedCipherKey(const QString &file, const QByteArray &passphrase);

// Whether key is a raw key the engine takes as it is ("x'…'").
bool isRawCipherKey(const QByteArray &key);

} // namespace pelmora
