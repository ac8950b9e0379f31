#include "data/engine/ConnectionSettings.h"

#include <QDir>

namespace pelmora {

QString ConnectionSettings::dataFile() const
{
    return QDir(dataPath).filePath(QString::fromLatin1(DataFileName));
}

} // namespace pelmora
