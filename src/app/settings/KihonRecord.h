#pragma once

#include "app/settings/SettingsDefaults.h"
#include "data/engine/ConnectionSettings.h"

#include <QString>

namespace pelmora {

// The one row of the settings table kihonset.
struct KihonRecord
{
    QString syozokuName;                // office name, shown in the main window's caption
    QString dataPath;                   // folder of the data tables (local engine)
    EngineType dbType = EngineType(settingsDefaults::DBType);
    QString hostName;                   // server: either the name or the address
    QString hostAddress;
    int portNo = settingsDefaults::PortNo;
    QString dataBaseName;
    QString userName = QString::fromLatin1(settingsDefaults::UserName);
    QString userPW = QString::fromLatin1(settingsDefaults::UserPW);   // never shown or logged
    QString dataKey = QString::fromLatin1(settingsDefaults::DataKey); // never shown or logged
    QString pendingDataKey;   // a key change not yet confirmed; never shown or logged
    QString sslMode = QString::fromLatin1(ConnectionSettings::DefaultSslMode);   // server: libpq sslmode
    QString sslRootCert;   // server: the school's CA certificate file (libpq sslrootcert)
    int backupKeep = settingsDefaults::BackupKeep;   // backups kept before destructive steps

    // Stored forms of the sign-in passwords as last read or written; empty
    // before the row exists, when the default passwords apply.
    QString adminPasswordHash;
    QString passwordHash;

    // Passwords typed in the settings dialog. Writing the row hashes a typed
    // one; an empty one keeps the stored hash.
    QString newAdminPassword;
    QString newPassword;

    // The row a first start writes when the dialog is confirmed unchanged.
    static KihonRecord firstStart(const QString &defaultDataPath);

    // What the settings dialog puts into empty edits when it opens.
    void fillEmpty(const QString &defaultDataPath);

    bool acceptsAdminPassword(const QString &typed) const;
    bool acceptsPassword(const QString &typed) const;

    bool isLocal() const { return dbType == EngineType::Local; }
    ConnectionSettings toConnectionSettings() const;
};

} // namespace pelmora
