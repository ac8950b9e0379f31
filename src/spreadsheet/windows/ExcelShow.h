#pragma once

#include <QString>

class QWidget;

namespace pelmora {

class SpreadsheetBook;

// Saves a new workbook on the desktop as `fileName` (asking before it
// replaces a file of that name) and opens it in the desktop's spreadsheet
// application. Returns the saved file, for the caller's status bar
// (sheetWindowTexts::SavedAt), or an empty text when the user kept the
// existing file. Throws pelmora::Error when the file cannot be written.
QString ExcelShow(QWidget *parent, const SpreadsheetBook &book, const QString &fileName);

} // namespace pelmora
