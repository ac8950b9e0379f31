#pragma once

#include "spreadsheet/SpreadsheetBook.h"

#include <QString>
#include <QVariant>

#include <memory>

// The spreadsheet operations the documents and exports are written with.
// Rows count from 1. Columns count as each operation says: from 0 for
// ExcelSelectRange, ExcelMergeRange and ExcelSetColumnWidth (0 = A,
// 26 = AA), from 1 for ExcelSetCell, ExcelSelectCell and ExcelCenterRange
// (1 = A). The range operations build their A1 references the same way
// (rangeReference), so "A3:D10" is what ExcelSelectRange(3, 0, 10, 3) and
// ExcelCenterRange(3, 1, 10, 4) both name.
namespace pelmora {

// Excel's own numbers for ExcelSetBorder.
enum BorderIndex {
    DiagonalUp = 6,
    EdgeLeft = 7,
    EdgeTop = 8,
    EdgeBottom = 9,
    EdgeRight = 10,
    InsideVertical = 11,
    InsideHorizontal = 12,
};
enum BorderLineStyle { LineContinuous = 1, LineNone = -4142 };

// "A", "Z", "AA", "BZ" for the columns 0, 25, 26, 77.
QString columnLetters(int columnFromZero);
// "A3:D10"; columns from 0.
QString rangeReference(int row1, int column1, int row2, int column2);
// The block an A1 reference names ("A3:D10", "B2"); throws pelmora::Error
// for a text that is no reference.
CellRange parseRangeReference(const QString &reference);

SpreadsheetBook ExcelNewBook();
// Puts a value into the cell as a user typing `text` would have it: a
// number text becomes a number, "2001/04/05" a date shown as such, "True"
// or "False" a logical value, anything else text; an empty text empties
// the cell.
void ExcelSetCell(SpreadsheetBook &book, int row, int column, const QString &text);
void ExcelSelectCell(SpreadsheetBook &book, int row, int column);
void ExcelSelectRange(SpreadsheetBook &book, int row1, int column1, int row2, int column2);
// Sets one rule of the selected block (BorderIndex) to `style`
// (BorderLineStyle).
void ExcelSetBorder(SpreadsheetBook &book, int index, int style);
void ExcelCenterRange(SpreadsheetBook &book, int row1, int column1, int row2, int column2);
void ExcelMergeRange(SpreadsheetBook &book, int row1, int column1, int row2, int column2);
// Width in the spreadsheet's character units.
void ExcelSetColumnWidth(SpreadsheetBook &book, int column, double width);
// Writes the workbook as an .xlsx file, whole or not at all; throws
// pelmora::Error naming the file and the reason.
void ExcelSaveAs(const SpreadsheetBook &book, const QString &path);

// The template side: a workbook opened from a template file, patched and
// then rendered (see TemplateBook, SpreadsheetEngine). Columns from 1.
class TemplateBook;
class RunProgress;

// Throws pelmora::Error naming the file and its folder when it is missing
// or unreadable.
std::unique_ptr<TemplateBook> ExcelOpenBook(const QString &path);
// Throws pelmora::Error naming the sheet when the workbook lacks it.
void ExcelSelectSheet(TemplateBook &book, const QString &name);
void ExcelSetCell(TemplateBook &book, int row, int column, const QString &text);
// The cell's value on the active sheet; of a formula cell, the value the
// engine calculates from the cells as they are now (one engine run when
// cells changed since the last one; `progress` hears of it and may stop it).
QVariant ExcelGetCell(TemplateBook &book, int row, int column, RunProgress *progress = nullptr);
void ExcelSelectCell(TemplateBook &book, int row, int column);
void ExcelSetBorder(TemplateBook &book, int index, int style);
// Discards the filled workbook.
void ExcelClose(std::unique_ptr<TemplateBook> &book);

// The templates built into the program: "templates" beside the executable,
// or the installed folder (spreadsheet/TemplateFolders.h).
QString builtInTemplateFolder();
// The template `fileName` from the first of templateFolders(programFolder)
// that has it: a school's own, the machine's, the built-in one. Throws
// pelmora::Error naming the file and the folders searched when none has it.
QString findTemplate(const QString &fileName, const QString &programFolder);

} // namespace pelmora
