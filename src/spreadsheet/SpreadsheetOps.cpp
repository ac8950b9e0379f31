/*
 * Builds and edits SpreadsheetBook workbooks through A1 references. Row and column numbers are
 * turned into reference text by columnLetters and rangeReference, read back into a CellRange by
 * parseRangeReference, and then applied to the book's cells, selection, merges or column widths.
 * ExcelSetBorder works on whatever block ExcelSelectCell or ExcelSelectRange last selected, so a
 * selection must come first. The column base differs between operations, as the subtractions below
 * show.
 */
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include "common/Error.h"
#include "spreadsheet/CellValues.h"

#include <QRegularExpression>

namespace pelmora {

namespace {

// Visits every cell of the block, row by row and left to right within a row, handing over the cell
// with its row and column counted from zero.
template <typename Apply>
void forEachCell(SpreadsheetBook &book, const CellRange &r, Apply apply)
{
    for (int row = r.top; row <= r.bottom; ++row)
        for (int column = r.left; column <= r.right; ++column)
            apply(book.cell(row, column), row, column);
}

} // namespace

QString columnLetters(int columnFromZero)
{
    QString letters;
    // Bijective base 26 with no zero digit: column 27 gives n = 28, so 'B', then n = 1, so 'A',
    // for "AB"; column 25 gives "Z".
    for (int n = columnFromZero + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

QString rangeReference(int row1, int column1, int row2, int column2)
{
    return columnLetters(column1) + QString::number(row1) + u':' + columnLetters(column2) + QString::number(row2);
}

CellRange parseRangeReference(const QString &reference)
{
    // Up to three capital letters and a row of 1 to 9999999 with no leading zero; lowercase
    // letters or spaces do not match and throw.
    static const QRegularExpression pattern(QStringLiteral("^([A-Z]{1,3})([1-9][0-9]{0,6})(?::([A-Z]{1,3})([1-9][0-9]{0,6}))?$"));
    const QRegularExpressionMatch m = pattern.match(reference);
    if (!m.hasMatch())
        throw Error(QString(spreadsheetTexts::NotAReference).arg(reference));
    const int row1 = m.captured(2).toInt() - 1;
    const int column1 = columnNumber(m.captured(1));
    // A single-cell reference gives a one-cell block. Rows come back counted from 0, and the
    // corners are ordered, so "D10:A3" names the same block as "A3:D10".
    const int row2 = m.captured(4).isEmpty() ? row1 : m.captured(4).toInt() - 1;
    const int column2 = m.captured(3).isEmpty() ? column1 : columnNumber(m.captured(3));
    return {qMin(row1, row2), qMin(column1, column2), qMax(row1, row2), qMax(column1, column2)};
}

SpreadsheetBook ExcelNewBook()
{
    return {};
}

void ExcelSetCell(SpreadsheetBook &book, int row, int column, const QString &text)
{
    SheetCell &cell = book.cell(row - 1, column - 1);
    cell.value = typedValue(text);
}

void ExcelSelectCell(SpreadsheetBook &book, int row, int column)
{
    book.select(parseRangeReference(columnLetters(column - 1) + QString::number(row)));
}

void ExcelSelectRange(SpreadsheetBook &book, int row1, int column1, int row2, int column2)
{
    book.select(parseRangeReference(rangeReference(row1, column1, row2, column2)));
}

void ExcelSetBorder(SpreadsheetBook &book, int index, int style)
{
    // Any style other than LineNone draws the line; LineNone clears it.
    const bool on = style != LineNone;
    const CellRange r = book.selection();
    forEachCell(book, r, [&](SheetCell &cell, int row, int column) {
        switch (index) {
        case EdgeLeft: if (column == r.left) cell.left = on; break;
        case EdgeRight: if (column == r.right) cell.right = on; break;
        case EdgeTop: if (row == r.top) cell.top = on; break;
        case EdgeBottom: if (row == r.bottom) cell.bottom = on; break;
        // Inside lines set both neighbouring sides. For a selection of columns A to C, A gets a
        // right rule, B both rules and C a left one, while the outer edges stay as they were.
        case InsideVertical:
            if (column > r.left) cell.left = on;
            if (column < r.right) cell.right = on;
            break;
        case InsideHorizontal:
            if (row > r.top) cell.top = on;
            if (row < r.bottom) cell.bottom = on;
            break;
        default: break;   // diagonals are not drawn by the documents
        }
    });
}

void ExcelCenterRange(SpreadsheetBook &book, int row1, int column1, int row2, int column2)
{
    // Columns arrive counted from 1 here, hence the subtraction. The cells are marked directly,
    // and the book's selection is left unchanged.
    const CellRange r = parseRangeReference(rangeReference(row1, column1 - 1, row2, column2 - 1));
    forEachCell(book, r, [](SheetCell &cell, int, int) { cell.centred = true; });
}

void ExcelMergeRange(SpreadsheetBook &book, int row1, int column1, int row2, int column2)
{
    book.addMerge(parseRangeReference(rangeReference(row1, column1, row2, column2)));
}

void ExcelSetColumnWidth(SpreadsheetBook &book, int column, double width)
{
    book.setColumnWidth(parseRangeReference(columnLetters(column) + u'1').left, width);
}

} // namespace pelmora
