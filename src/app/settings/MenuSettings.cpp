#include "app/settings/MenuSettings.h"

#include "common/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace pelmora {

namespace {
const QString ToolBarKey = QStringLiteral("ToolBar/Actions");
const QString VersionKey = QStringLiteral("General/Version");
constexpr int LayoutVersion = 1;
} // namespace

MenuSettings::MenuSettings(const QString &programFolder)
    : m_file(QDir(programFolder).filePath(QString::fromLatin1(FileName)))
{
}

QStringList MenuSettings::toolBarActions(const QStringList &defaults) const
{
    if (!QFileInfo::exists(m_file))
        return defaults;
    QSettings ini(m_file, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError || !ini.contains(ToolBarKey))
        return defaults;
    // An empty tool bar is a choice the user made, and is kept.
    return ini.value(ToolBarKey).toString().split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void MenuSettings::setToolBarActions(const QStringList &actions)
{
    QSettings ini(m_file, QSettings::IniFormat);
    ini.setValue(VersionKey, LayoutVersion);
    // One comma-separated line: action names never contain a comma, and an
    // empty list stays readable as such.
    ini.setValue(ToolBarKey, actions.join(QLatin1Char(',')));
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw Error(QStringLiteral("メニュー設定ファイル「%1」を保存できません。").arg(QDir::toNativeSeparators(m_file)),
                    Error::Kind::File);
}

} // namespace pelmora
