/*
 * Makes sure the configured data folder exists, asking the caller before creating it.
 */
#include "app/settings/DataPathCheck.h"
#include "app/settings/DataPathTexts.h"
#include "common/Error.h"
#include "data/engine/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora {

DataPathCheckResult DatapathCheck(const QString &dataPath,
                                  const std::function<bool(const QString &question)> &confirmCreate)
{
    if (!dataPath.isEmpty() && QFileInfo(dataPath).isDir())
        return {true, {}};
    // The question is asked even for an empty path; a yes then still throws, because nothing can
    // be created.
    if (!confirmCreate(QString(dataPathTexts::CreateQuestion).arg(dataPath)))
        return {false, QString(dataPathTexts::Declined)};
    if (dataPath.isEmpty() || !dataFolder::create(dataPath))
        throw Error(QString(dataPathTexts::CannotCreate).arg(dataPath), Error::Kind::File);
    return {true, {}};
}

} // namespace pelmora
