/*
 * Builds the ordered list of folders searched for a form template, choosing the installed layout
 * or the build tree by whether the layout holds the executable's folder.
 */
#include "spreadsheet/TemplateFolders.h"
#include "spreadsheet/SpreadsheetOps.h"

#include <QCoreApplication>
#include <QDir>

namespace pelmora {

QStringList templateFolders(const QString &programFolder, const QString &executableDir, const InstallLayout &layout)
{
    QStringList folders;
    if (!programFolder.isEmpty())
        folders << programFolder;
    if (layout.holds(executableDir))
        folders << layout.systemTemplateDir() << layout.templateDir;
    else
        folders << QDir(executableDir).filePath(QStringLiteral("templates"));
    return folders;
}

QStringList templateFolders(const QString &programFolder)
{
    return templateFolders(programFolder, QCoreApplication::applicationDirPath(), InstallLayout::compiledIn());
}

QString builtInTemplateFolder()
{
    // The built-in folder comes last in either layout, and an empty program folder is not added,
    // so the list is never empty.
    return templateFolders({}).constLast();
}

} // namespace pelmora
