/*
 * Reports how a session's data is protected: the local engine counts as an encrypted file without
 * any query, and a server is asked about this session's own backend connection.
 */
#include "data/engine/ConnectionSecurity.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"

namespace pelmora {

ConnectionSecurity connectionSecurity(DataSession &session)
{
    if (session.engine() == EngineType::Local)
        return ConnectionSecurity::EncryptedFile;
    // scalar() opens the session when needed, so a failed connection also ends in the catch and
    // gives Unknown, as does a missing row.
    try {
        const QVariant ssl = session.scalar(QStringLiteral("SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"));
        if (ssl.isNull())
            return ConnectionSecurity::Unknown;
        return ssl.toBool() ? ConnectionSecurity::EncryptedConnection : ConnectionSecurity::PlainConnection;
    } catch (const Error &) {
        return ConnectionSecurity::Unknown;
    }
}

} // namespace pelmora
