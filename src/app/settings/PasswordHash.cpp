/*
 * Derives salted PBKDF2-HMAC-SHA256 digests with libcrypto, writes them as one
 * "scheme$rounds$salt$hash" string and checks typed passwords against such strings. make() draws a
 * random salt and hands it to makeWithSalt(), which derives and formats. verify() parses a stored
 * string, derives again with its own salt and round count and compares the two digests with
 * constantTimeEquals(). isHash() runs the same parser, so a value counts as a hash exactly when
 * verify() could check against it.
 */
#include "app/settings/PasswordHash.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QtGlobal>

#include <openssl/evp.h>

namespace pelmora::passwordHash {

namespace {

// parse() rejects a stored string whose first field is not exactly this text.
constexpr auto Scheme = "pbkdf2-sha256";
// A tampered settings file must not make a sign-in run for minutes.
constexpr int MaxIterations = 10000000;

// libcrypto rather than QPasswordDigestor: the same digest in about a
// quarter of the time, and every command that signs in pays it.
QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray utf8 = password.toUtf8();
    QByteArray out(HashBytes, Qt::Uninitialized);
    const int ok = PKCS5_PBKDF2_HMAC(utf8.constData(), int(utf8.size()),
                                     reinterpret_cast<const unsigned char *>(salt.constData()), int(salt.size()),
                                     iterations, EVP_sha256(), HashBytes, reinterpret_cast<unsigned char *>(out.data()));
    // Fails only when memory runs out; a made-up digest would lock the user out.
    if (ok != 1)
        qFatal("PBKDF2-SHA256 derivation failed");
    return out;
}

struct Parsed
{
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
    bool valid = false;
};

Parsed parse(const QString &stored)
{
    Parsed p;
    // The Base64 alphabet has no '$', so a well-formed value splits into exactly four parts, for
    // example "pbkdf2-sha256", "100000", the salt and the hash.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(Scheme))
        return p;
    bool ok = false;
    p.iterations = parts[1].toInt(&ok);
    // A round count that does not parse, or lies outside 1 to MaxIterations, marks the value
    // invalid.
    if (!ok || p.iterations < 1 || p.iterations > MaxIterations)
        return p;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Bad Base64 characters fail the decode. The salt may be any non-empty length, but the hash
    // must be HashBytes (32) long, the length derive() produces.
    if (!salt || !hash || salt.decoded.isEmpty() || hash.decoded.size() != HashBytes)
        return p;
    p.salt = salt.decoded;
    p.hash = hash.decoded;
    p.valid = true;
    return p;
}

} // namespace

QString make(const QString &password)
{
    // SaltBytes / 4 = 4 words of 32 bits, filled from the system generator and reinterpreted as 16
    // salt bytes.
    quint32 words[SaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    return makeWithSalt(password, QByteArray(reinterpret_cast<const char *>(words), SaltBytes), Iterations);
}

QString makeWithSalt(const QString &password, const QByteArray &salt, int iterations)
{
    const QByteArray hash = derive(password, salt, iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verify(const QString &password, const QString &stored)
{
    const Parsed p = parse(stored);
    if (!p.valid)
        return false;
    // The digest is derived with the stored salt and rounds, so a value made with other settings
    // still verifies.
    return constantTimeEquals(derive(password, p.salt, p.iterations), p.hash);
}

bool isHash(const QString &stored)
{
    return parse(stored).valid;
}

bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Each byte pair's XOR is ORed in, so diff ends non-zero if any byte differs, and every byte
    // is visited either way.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace pelmora::passwordHash
