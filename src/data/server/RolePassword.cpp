/*
 * Makes login-role passwords from the system's random source and turns a password into a SCRAM
 * verifier through the libpq connection behind Qt's driver handle. The verifier's shape is checked
 * before it is returned.
 */
#include "data/server/RolePassword.h"
#include "common/Error.h"
#include "data/server/ServerSetupTexts.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDriver>

#include <libpq-fe.h>

namespace pelmora::rolePassword {

namespace {

constexpr int GeneratedLength = 20;
constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";

// Returns null when the handle is invalid or is not a libpq connection; scramVerifier turns that
// into an Error.
PGconn *connectionOf(QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    // Qt names the type by the struct behind libpq's typedef.
    const char *type = handle.typeName();
    if (!handle.isValid() || (qstrcmp(type, "PGconn*") != 0 && qstrcmp(type, "pg_conn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

} // namespace

QString generate()
{
    // sizeof counts the terminating null, so letters is 57 and bounded yields indexes 0 to 56.
    constexpr int letters = int(sizeof(Alphabet)) - 1;
    QString out;
    QRandomGenerator *random = QRandomGenerator::system();
    for (int i = 0; i < GeneratedLength; ++i)
        out += QLatin1Char(Alphabet[random->bounded(letters)]);
    return out;
}

QString scramVerifier(QSqlDatabase &db, const QString &role, const QString &password)
{
    PGconn *conn = connectionOf(db);
    if (!conn)
        throw Error(QString::fromUtf8(serverSetupTexts::NoVerifier).arg(QString()), Error::Kind::Connection);
    // The result is owned by libpq and must be released with PQfreemem, which happens right after
    // it is copied.
    char *made = PQencryptPasswordConn(conn, password.toUtf8().constData(), role.toUtf8().constData(),
                                       "scram-sha-256");
    if (!made)
        throw Error(QString::fromUtf8(serverSetupTexts::NoVerifier).arg(QString::fromUtf8(PQerrorMessage(conn))),
                    Error::Kind::Connection);
    const QString verifier = QString::fromLatin1(made);
    PQfreemem(made);
    // SCRAM-SHA-256$<iterations>:<salt>$<StoredKey>:<ServerKey>, all Base64.
    static const QRegularExpression shape(
        QStringLiteral("^SCRAM-SHA-256\\$[0-9]+:[A-Za-z0-9+/=]+\\$[A-Za-z0-9+/=]+:[A-Za-z0-9+/=]+$"));
    // Anything of another shape throws, so a quote or other stray character can never reach the
    // literal that setLoginRole splices into ALTER or CREATE ROLE.
    if (!shape.match(verifier).hasMatch())
        throw Error(QString::fromUtf8(serverSetupTexts::NoVerifier).arg(QString()), Error::Kind::Connection);
    return verifier;
}

} // namespace pelmora::rolePassword
