#pragma once

#include <QString>

namespace pelmora {

enum class EngineType { Local = 0, Server = 1 };

// Where the data tables are: an encrypted file in a local folder, or a
// PostgreSQL database. Filled from the settings table.
struct ConnectionSettings
{
    EngineType type = EngineType::Local;

    // Local engine.
    QString dataPath;
    QString dataKey;

    // Client/server engine. Either the host name or the address is set.
    QString hostName;
    QString hostAddress;
    int port = 12005;
    QString databaseName;
    QString userName;
    QString password;
    // libpq sslmode: "prefer" uses TLS when the server offers it, "require"
    // refuses a connection without it, "verify-full" also checks the server's
    // certificate and name.
    QString sslMode = QString::fromLatin1(DefaultSslMode);
    // libpq sslrootcert: the school's own CA certificate, which verify-full
    // checks the server's certificate against; empty leaves libpq's default.
    QString sslRootCert;

    // Backups before destructive steps: their folder (empty: "backup" in the
    // data folder, which only the local engine has) and how many to keep.
    QString backupFolder;
    int backupKeep = DefaultBackupKeep;

    static constexpr int DefaultBackupKeep = 10;
    static constexpr const char *DefaultSslMode = "prefer";
    static constexpr const char *DataFileName = "students.db";

    QString dataFile() const;
    // Where backups go; empty for a server whose backup folder was not set.
    QString backupPath() const;
    // Server values from "host=… port=… dbname=… user=… password=…".
    static ConnectionSettings fromConnectionString(const QString &connectionString);
    // The libpq options of a server connection ("connect_timeout=10;sslmode=…");
    // a mode libpq does not know falls back to the default. The CA file goes
    // quoted, so its name can never add an option of its own; a name with
    // ";" (which the driver turns into a space) throws pelmora::Error.
    QString serverConnectOptions() const;
    static bool isSslMode(const QString &mode);
    QString serverHost() const { return hostName.isEmpty() ? hostAddress : hostName; }

    bool operator==(const ConnectionSettings &) const = default;
};

} // namespace pelmora
