#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora::passwordHash {

// Sign-in passwords are kept as salted PBKDF2-HMAC-SHA256 digests in the form
// "pbkdf2-sha256$ITERATIONS$SALT$HASH" (salt and hash in Base64).
inline constexpr int Iterations = 100000;
inline constexpr int SaltBytes = 16;
inline constexpr int HashBytes = 32;

QString make(const QString &password);

// The stored form for a given salt and round count; make() draws the salt.
QString makeWithSalt(const QString &password, const QByteArray &salt, int iterations);

// True when password derives the stored digest. A malformed stored value
// never matches.
bool verify(const QString &password, const QString &stored);

bool isHash(const QString &stored);

// Compares without leaving early, so the time taken does not tell how much
// of a secret matched.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b);

} // namespace pelmora::passwordHash
