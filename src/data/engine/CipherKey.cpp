/*
 * Turns a passphrase into a raw key text for an engine file using PBKDF2-HMAC-SHA1. The salt is
 * the file's first 16 bytes, or fresh random bytes when the file is new. An empty result means no
 * key was derived.
 */
#include "data/engine/CipherKey.h"

#include <QFile>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace pelmora {

namespace {

constexpr int SaltBytes = 16;
constexpr int KeyBytes = 32;
constexpr int Rounds = 64000;   // the engine's default for its files

} // namespace

bool isRawCipherKey(const QByteArray &key)
{
    return key.startsWith("x'") && key.endsWith('\'');
}

QByteArray derivedCipherKey(const QString &file, const QByteArray &passphrase)
{
    // An empty passphrase, or one already in raw x'…' form, is not derived again.
    if (passphrase.isEmpty() || isRawCipherKey(passphrase))
        return {};
    QByteArray salt;
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        salt = f.read(SaltBytes);
    // A missing or unreadable file, or one shorter than 16 bytes, gets a random salt.
    if (salt.size() < SaltBytes) {
        // A new file: it takes the salt given with the key.
        salt.resize(SaltBytes);
        if (RAND_bytes(reinterpret_cast<unsigned char *>(salt.data()), SaltBytes) != 1)
            return {};
    }
    QByteArray key(KeyBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(passphrase.constData(), int(passphrase.size()),
                          reinterpret_cast<const unsigned char *>(salt.constData()), SaltBytes, Rounds, EVP_sha1(),
                          KeyBytes, reinterpret_cast<unsigned char *>(key.data()))
        != 1)
        return {};
    // The result is 64 hex digits of key followed by 32 of salt, inside x'…'.
    return "x'" + key.toHex() + salt.toHex() + '\'';
}

} // namespace pelmora
