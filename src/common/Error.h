#pragma once

#include <QString>
#include <exception>

namespace pelmora {

// The one error type that logic throws. Its message is Japanese and meant for
// the user as it stands; windows show it, the command-line tool prints it.
class Error : public std::exception
{
public:
    enum class Kind {
        General,
        Connection,   // server unreachable, data folder unusable
        WrongKey,     // encrypted file that the key does not open
        Lock,         // a row or table held by another running Pelmora
        Constraint,   // required field, duplicate key, width
        Conflict,     // the record was changed or deleted by another user since it was read
        Conversion,   // a date or number that does not exist
        Encoding,     // text with no CP932 form
        Schema,       // layout newer than this program, failed upgrade
        File,
    };

    explicit Error(QString message, Kind kind = Kind::General)
        : m_message(std::move(message)), m_kind(kind), m_utf8(m_message.toUtf8()) {}

    const QString &message() const noexcept { return m_message; }
    Kind kind() const noexcept { return m_kind; }
    const char *what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_message;
    Kind m_kind;
    QByteArray m_utf8;
};

} // namespace pelmora
