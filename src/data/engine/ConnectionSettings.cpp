/*
 * Derives the local data and backup paths from the settings, builds the libpq option string that
 * the session hands to the QPSQL driver, and parses a space-separated connection string into
 * server settings. The option string must stay intact after the driver splits it at ";", which is
 * why the CA file name is checked and quoted.
 */
#include "data/engine/ConnectionSettings.h"
#include "common/Error.h"

#include <QDir>

namespace pelmora {

QString ConnectionSettings::dataFile() const
{
    return QDir(dataPath).filePath(QString::fromLatin1(DataFileName));
}

QString ConnectionSettings::backupPath() const
{
    // An explicit folder always wins. A server has no data folder, so without one the result is
    // empty. Example: a local engine with dataPath /data and no folder gives /data/backup.
    if (!backupFolder.isEmpty() || type == EngineType::Server)
        return backupFolder;
    return QDir(dataPath).filePath(QStringLiteral("backup"));
}

bool ConnectionSettings::isSslMode(const QString &mode)
{
    static const QStringList modes{QStringLiteral("disable"), QStringLiteral("allow"), QStringLiteral("prefer"),
                                   QStringLiteral("require"), QStringLiteral("verify-ca"),
                                   QStringLiteral("verify-full")};
    return modes.contains(mode);
}

QString ConnectionSettings::serverConnectOptions() const
{
    // The comparison is case-sensitive, so an unknown or empty mode, or "Require" with a capital,
    // becomes "prefer".
    const QString mode = isSslMode(sslMode) ? sslMode : QString::fromLatin1(DefaultSslMode);
    QString options = QStringLiteral("connect_timeout=10;sslmode=") + mode;
    if (sslRootCert.isEmpty())
        return options;
    // The driver splits the options at ";" before libpq reads them.
    if (sslRootCert.contains(QLatin1Char(';')))
        throw Error(QStringLiteral("サーバ証明書の発行元（CA証明書）のファイル名に「;」は使えません: %1").arg(sslRootCert),
                    Error::Kind::Connection);
    QString quoted = sslRootCert;
    // Backslashes are escaped before quotes so that the backslashes added for quotes are not
    // doubled again. The quoted value then cannot end early and start an option of its own.
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return options + QStringLiteral(";sslrootcert='") + quoted + QLatin1Char('\'');
}

ConnectionSettings ConnectionSettings::fromConnectionString(const QString &connectionString)
{
    ConnectionSettings s;
    s.type = EngineType::Server;
    // Each pair splits at its first "=", and the value keeps any later "=". Unknown keys are
    // ignored, fields that are not named keep their defaults (port 12005), and a non-numeric port
    // becomes 0.
    for (const QString &pair : connectionString.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0);
        const QString value = pair.section(QLatin1Char('='), 1);
        if (key == QLatin1String("host"))
            s.hostName = value;
        else if (key == QLatin1String("hostaddr"))
            s.hostAddress = value;
        else if (key == QLatin1String("port"))
            s.port = value.toInt();
        else if (key == QLatin1String("dbname"))
            s.databaseName = value;
        else if (key == QLatin1String("user"))
            s.userName = value;
        else if (key == QLatin1String("password"))
            s.password = value;
        else if (key == QLatin1String("sslmode"))
            s.sslMode = value;
        else if (key == QLatin1String("sslrootcert"))
            s.sslRootCert = value;
    }
    return s;
}

} // namespace pelmora
