#pragma once

namespace pelmora {

class DataSession;

// Whether what travels to the data is protected, as the settings window
// shows it.
enum class ConnectionSecurity {
    EncryptedFile,         // local engine: the data file is encrypted
    EncryptedConnection,   // server: this connection uses TLS
    PlainConnection,       // server: this connection is not encrypted
    Unknown,               // no connection could be made
};

// Opens the session when needed; asks the server about this very connection
// (pg_stat_ssl of its backend), not about the server's configuration.
ConnectionSecurity connectionSecurity(DataSession &session);

} // namespace pelmora
