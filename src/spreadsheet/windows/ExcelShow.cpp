#include "spreadsheet/windows/ExcelShow.h"
#include "spreadsheet/windows/SheetWindowTexts.h"

#include "spreadsheet/SpreadsheetOps.h"
#include "widgets/DesktopOpen.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace pelmora {

QString ExcelShow(QWidget *parent, const SpreadsheetBook &book, const QString &fileName)
{
    QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (desktop.isEmpty())
        desktop = QDir::homePath();
    QDir().mkpath(desktop);
    // Only the file's name: a caller's name never points elsewhere.
    const QString path = QDir(desktop).filePath(QFileInfo(fileName).fileName());
    if (QFileInfo::exists(path)
        && !confirm(parent, QString::fromUtf8(sheetWindowTexts::ReplaceQuestion).arg(QDir::toNativeSeparators(path))))
        return {};
    ExcelSaveAs(book, path);
    // The file is saved either way; without a spreadsheet application the
    // message and the status bar say where it is.
    openSavedWorkbook(parent, path);
    return path;
}

} // namespace pelmora
