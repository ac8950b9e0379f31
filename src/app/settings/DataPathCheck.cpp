#include "app/settings/DataPathCheck.h"
#include "common/Error.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora {

namespace DataPathTexts {

QString createQuestion(const QString &dataPath)
{
    return dataPath + QStringLiteral("は存在しません。作成しますか？");
}

QString cannotCreate(const QString &dataPath)
{
    return dataPath + QStringLiteral(" が作成できませんでした．") + QLatin1Char('\n')
           + QStringLiteral("基本設定をやり直してください．");
}

QString declined()
{
    return QStringLiteral("データフォルダが正しく設定されていません．\r\n基本設定をやり直してください．");
}

} // namespace DataPathTexts

DataPathCheckResult DatapathCheck(const QString &dataPath,
                                  const std::function<bool(const QString &question)> &confirmCreate)
{
    if (!dataPath.isEmpty() && QFileInfo(dataPath).isDir())
        return {true, {}};
    if (!confirmCreate(DataPathTexts::createQuestion(dataPath)))
        return {false, DataPathTexts::declined()};
    if (dataPath.isEmpty() || !QDir().mkpath(dataPath))
        throw Error(DataPathTexts::cannotCreate(dataPath), Error::Kind::File);
    return {true, {}};
}

} // namespace pelmora
