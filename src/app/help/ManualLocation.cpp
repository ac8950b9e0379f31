/*
 * Builds the ordered list of places the manual may be found in and picks the first that holds its
 * index page.
 */
#include "app/help/ManualLocation.h"

#include <QDir>
#include <QFileInfo>

namespace pelmora::manualLocation {

QStringList candidateFolders(const QString &executableDir)
{
    const QString own = QDir::cleanPath(executableDir + QStringLiteral("/../share/doc/pelmora/manual"));
    QStringList folders{own};
    // When the program runs from /usr/bin both paths are the same, so the system folder is not
    // listed twice.
    if (own != QLatin1String(SystemFolder))
        folders << QString::fromLatin1(SystemFolder);
    return folders;
}

QString findFolder(const QStringList &folders)
{
    for (const QString &folder : folders) {
        if (QFileInfo(QDir(folder).filePath(QLatin1String(IndexPage))).isFile())
            return folder;
    }
    return {};
}

} // namespace pelmora::manualLocation
