/*
 * Takes the install folders fixed when the program was built and derives the machine's template
 * folder and settings file from the config folder.
 */
#include "common/InstallLayout.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora {

InstallLayout InstallLayout::compiledIn()
{
    // Defined for this file alone by src/CMakeLists.txt.
    return {QStringLiteral(PELMORA_INSTALL_BINDIR), QStringLiteral(PELMORA_INSTALL_TEMPLATEDIR),
            QStringLiteral(PELMORA_INSTALL_CONFIGDIR)};
}

bool InstallLayout::holds(const QString &executableDir) const
{
    // An empty folder never matches. Both sides are cleaned, so a trailing slash or a dot segment
    // does not decide the result; binDir itself is not made absolute.
    if (executableDir.isEmpty() || binDir.isEmpty())
        return false;
    return QDir::cleanPath(QDir(executableDir).absolutePath()) == QDir::cleanPath(binDir)
           && QFileInfo(templateDir).isDir();
}

QString InstallLayout::systemTemplateDir() const
{
    return QDir(configDir).filePath(QStringLiteral("templates"));
}

QString InstallLayout::systemSettingsFile() const
{
    return QDir(configDir).filePath(QStringLiteral("pelmora.conf"));
}

} // namespace pelmora
