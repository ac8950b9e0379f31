/*
 * Translates Qt SQL errors from either engine into pelmora::Error values with a Japanese message
 * and a kind. SQLite result codes and PostgreSQL SQLSTATEs are checked in a fixed order: lock,
 * constraint, full disk, local storage damage, connection, then a general message. The session
 * also calls isLockError on its own to tell a busy file from other open or key change failures.
 */
#include "data/engine/DbErrors.h"
#include "data/engine/DbErrorTexts.h"

namespace pelmora {

namespace {

// SQLite result codes and PostgreSQL SQLSTATEs that mean the same thing.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteIoError = 10;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteFull = 13;
constexpr int SqliteConstraint = 19;
constexpr int SqliteNotADatabase = 26;

int sqliteCode(const QSqlError &e)
{
    // Example: the native code 517 is 0x205, which masks to 5, SqliteBusy.
    return e.nativeErrorCode().toInt() & 0xff;   // extended codes keep the primary in the low byte
}

} // namespace

bool isLockError(const QSqlError &error, EngineType engine)
{
    if (engine == EngineType::Local) {
        const int c = sqliteCode(error);
        return c == SqliteBusy || c == SqliteLocked;
    }
    const QString state = error.nativeErrorCode();
    // On a server only these two states count as lock errors; every other state goes on to the
    // general mapping.
    return state == QLatin1String("55P03") || state == QLatin1String("40P01");
}

Error toError(const QSqlError &error, EngineType engine)
{
    // The database's own text is preferred; the driver text fills in when it is empty.
    const QString detail = error.databaseText().isEmpty() ? error.driverText() : error.databaseText();
    // Lock errors are checked first and return the shared LockMessage without any detail text.
    if (isLockError(error, engine))
        return Error(LockMessage, Error::Kind::Lock);

    const QString state = error.nativeErrorCode();
    const bool constraint = engine == EngineType::Local ? sqliteCode(error) == SqliteConstraint
                                                        : state.startsWith(QLatin1String("23"));
    if (constraint) {
        // SQLite has one constraint code, so uniqueness and not-null are told apart by the detail
        // text; on a server the exact state also counts. Unique wins when both match.
        const bool unique = detail.contains(QLatin1String("UNIQUE"), Qt::CaseInsensitive)
                            || state == QLatin1String("23505");
        const bool notNull = detail.contains(QLatin1String("NOT NULL"), Qt::CaseInsensitive) || state == QLatin1String("23502");
        if (unique)
            return Error(QStringLiteral("同じ内容のデータがすでに登録されています。\n%1").arg(detail),
                         Error::Kind::Constraint);
        if (notNull)
            return Error(QStringLiteral("必ず入力する項目が空です。\n%1").arg(detail), Error::Kind::Constraint);
        return Error(QStringLiteral("データの制約に違反しています。\n%1").arg(detail), Error::Kind::Constraint);
    }
    const bool full = engine == EngineType::Local ? sqliteCode(error) == SqliteFull : state == QLatin1String("53100");
    if (full)
        return Error(QString::fromUtf8(dbErrorTexts::DiskFull).arg(detail), Error::Kind::File);
    if (engine == EngineType::Local) {
        const int c = sqliteCode(error);
        if (c == SqliteCorrupt || c == SqliteNotADatabase)
            return Error(QString::fromUtf8(dbErrorTexts::Damaged).arg(detail));
        if (c == SqliteIoError)
            return Error(QString::fromUtf8(dbErrorTexts::DiskFault).arg(detail));
    }
    // Only errors that no earlier branch claimed and that Qt marks as connection errors get kind
    // Connection; the rest get the general message with Error's default kind.
    if (error.type() == QSqlError::ConnectionError)
        return Error(QStringLiteral("データベースに接続できません。\n%1").arg(detail), Error::Kind::Connection);
    return Error(QStringLiteral("データベースの処理でエラーが発生しました。\n%1").arg(detail));
}

} // namespace pelmora
