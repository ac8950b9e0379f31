#include "app/settings/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace pelmora::passwordHash {

namespace {

constexpr auto Scheme = "pbkdf2-sha256";
// A tampered settings file must not make a sign-in run for minutes.
constexpr int MaxIterations = 10000000;

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, HashBytes);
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
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(Scheme))
        return p;
    bool ok = false;
    p.iterations = parts[1].toInt(&ok);
    if (!ok || p.iterations < 1 || p.iterations > MaxIterations)
        return p;
    const auto salt = QByteArray::fromBase64Encoding(parts[2].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto hash = QByteArray::fromBase64Encoding(parts[3].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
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
    quint32 words[SaltBytes / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    const QByteArray salt(reinterpret_cast<const char *>(words), SaltBytes);
    const QByteArray hash = derive(password, salt, Iterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(Scheme))
        .arg(Iterations)
        .arg(QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64()));
}

bool verify(const QString &password, const QString &stored)
{
    const Parsed p = parse(stored);
    if (!p.valid)
        return false;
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
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace pelmora::passwordHash
