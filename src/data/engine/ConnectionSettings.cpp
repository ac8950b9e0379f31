#include "data/engine/ConnectionSettings.h"

#include <QDir>

namespace pelmora {

QString ConnectionSettings::dataFile() const
{
    return QDir(dataPath).filePath(QString::fromLatin1(DataFileName));
}

QString ConnectionSettings::backupPath() const
{
    if (!backupFolder.isEmpty() || type == EngineType::Server)
        return backupFolder;
    return QDir(dataPath).filePath(QStringLiteral("backup"));
}

ConnectionSettings ConnectionSettings::fromConnectionString(const QString &connectionString)
{
    ConnectionSettings s;
    s.type = EngineType::Server;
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
    }
    return s;
}

} // namespace pelmora
