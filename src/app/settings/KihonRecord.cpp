/*
 * Behaviour of the settings row: defaults for a first start or for empty dialog fields, password
 * checks against the stored hashes or the preset passwords, and conversion into connection
 * settings for the chosen engine.
 */
#include "app/settings/KihonRecord.h"
#include "app/settings/PasswordHash.h"

namespace pelmora {

namespace {

bool accepts(const QString &typed, const QString &storedHash, const char *defaultPassword)
{
    // Once a hash is stored, the preset password no longer works, even when it is typed.
    if (!storedHash.isEmpty())
        return passwordHash::verify(typed, storedHash);
    // No row yet: the preset passwords hold until the first write.
    return passwordHash::constantTimeEquals(typed.toUtf8(), QByteArray(defaultPassword));
}

} // namespace

KihonRecord KihonRecord::firstStart(const QString &defaultDataPath)
{
    KihonRecord r;
    r.fillEmpty(defaultDataPath);
    return r;
}

void KihonRecord::fillEmpty(const QString &defaultDataPath)
{
    if (dataPath.isEmpty())
        dataPath = defaultDataPath;
    if (userName.isEmpty())
        userName = QString::fromLatin1(settingsDefaults::UserName);
    if (userPW.isEmpty())
        userPW = QString::fromLatin1(settingsDefaults::UserPW);
    // A count of zero or below is treated as unset.
    if (backupKeep <= 0)
        backupKeep = settingsDefaults::BackupKeep;
    // Only zero is replaced; a negative port stays as it is.
    if (portNo == 0)
        portNo = settingsDefaults::PortNo;
    // Any unknown sslMode text is replaced, not only an empty one.
    if (!ConnectionSettings::isSslMode(sslMode))
        sslMode = QString::fromLatin1(ConnectionSettings::DefaultSslMode);
    if (dataBaseName.isEmpty())
        dataBaseName = QString::fromLatin1(settingsDefaults::DataBaseName);
}

bool KihonRecord::acceptsAdminPassword(const QString &typed) const
{
    return accepts(typed, adminPasswordHash, settingsDefaults::AdminPassword);
}

bool KihonRecord::acceptsPassword(const QString &typed) const
{
    return accepts(typed, passwordHash, settingsDefaults::Password);
}

ConnectionSettings KihonRecord::toConnectionSettings() const
{
    ConnectionSettings s;
    s.type = dbType;
    // The data folder is kept in both modes, as the settings are.
    s.dataPath = dataPath;
    // Follows the same rule as fillEmpty, so a row with a count of zero or below still connects
    // with the default.
    s.backupKeep = backupKeep > 0 ? backupKeep : settingsDefaults::BackupKeep;
    // Each engine gets only its own credentials: the key for the local file, or the host and login
    // for the server.
    if (dbType == EngineType::Local) {
        s.dataKey = dataKey;
    } else {
        s.hostName = hostName;
        s.hostAddress = hostAddress;
        s.port = portNo;
        s.databaseName = dataBaseName;
        s.userName = userName;
        s.password = userPW;
        s.sslMode = sslMode;
        s.sslRootCert = sslRootCert;
    }
    return s;
}

} // namespace pelmora
