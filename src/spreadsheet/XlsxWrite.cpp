// ExcelSaveAs: the workbook written with libxlsxwriter into a private
// folder, then copied into place through OutputFile, so the target is
// replaced only by a complete file.
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/WorkFolder.h"
#include "spreadsheet/XlsxPackage.h"

#include "common/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <map>
#include <tuple>

namespace pelmora {

namespace {

using Look = std::tuple<bool, bool, bool, bool, bool, bool>;   // centred, four rules, a date

// One format per distinct look, made as the cells need them.
class Formats
{
public:
    // Formats made by workbook_add_format belong to the workbook, so the pointers kept here stay
    // usable until workbook_close.
    explicit Formats(lxw_workbook *book) : m_book(book) {}

    lxw_format *of(const SheetCell &cell)
    {
        const bool date = cell.value.typeId() == QMetaType::QDate;
        // The fields are in the order centred, left, top, bottom, right, date; a centred date with
        // a bottom rule is {true, false, false, true, false, true}.
        const Look look{cell.centred, cell.left, cell.top, cell.bottom, cell.right, date};
        if (look == Look{})
            return nullptr;
        // Cells that share a look share one format, so a sheet adds at most 64 formats, one for
        // each combination of the six flags.
        auto it = m_formats.find(look);
        if (it != m_formats.end())
            return it->second;
        lxw_format *f = workbook_add_format(m_book);
        if (cell.centred)
            format_set_align(f, LXW_ALIGN_CENTER);
        if (cell.left) format_set_left(f, LXW_BORDER_THIN);
        if (cell.top) format_set_top(f, LXW_BORDER_THIN);
        if (cell.bottom) format_set_bottom(f, LXW_BORDER_THIN);
        if (cell.right) format_set_right(f, LXW_BORDER_THIN);
        // Shows the 5th of April 2001 as 2001/4/5.
        if (date)
            format_set_num_format(f, "yyyy/m/d");
        m_formats.emplace(look, f);
        return f;
    }

private:
    lxw_workbook *m_book;
    std::map<Look, lxw_format *> m_formats;
};

lxw_error writeCell(lxw_worksheet *sheet, int row, int column, const SheetCell &cell, lxw_format *format)
{
    const QVariant &v = cell.value;
    // Any other type, a null value among them, becomes a blank cell that still carries its format.
    switch (v.typeId()) {
    case QMetaType::Double:
        return worksheet_write_number(sheet, row, column, v.toDouble(), format);
    case QMetaType::Bool:
        return worksheet_write_boolean(sheet, row, column, v.toBool(), format);
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        // The time fields are zero, so the date is written as midnight of that day.
        lxw_datetime when{d.year(), d.month(), d.day(), 0, 0, 0};
        return worksheet_write_datetime(sheet, row, column, &when, format);
    }
    case QMetaType::QString:
        return worksheet_write_string(sheet, row, column, v.toString().toUtf8().constData(), format);
    default:
        return worksheet_write_blank(sheet, row, column, format);
    }
}

// Returns an empty text on success, else the reason; a workbook that cannot even be started gives
// the fixed word "workbook".
QString writeTo(const SpreadsheetBook &book, const QString &file)
{
    lxw_workbook *workbook = workbook_new(QFile::encodeName(file).constData());
    if (!workbook)
        return QStringLiteral("workbook");
    lxw_worksheet *sheet = workbook_add_worksheet(workbook, spreadsheetTexts::SheetName);
    Formats formats(workbook);
    // The loops stop at the first error, but workbook_close still runs so the library releases the
    // workbook.
    lxw_error e = LXW_NO_ERROR;
    for (auto it = book.columnWidths().cbegin(); it != book.columnWidths().cend() && !e; ++it)
        e = worksheet_set_column(sheet, it.key(), it.key(), it.value(), nullptr);
    for (const auto &[row, column] : book.usedCells()) {
        if (e)
            break;
        // Dereferenced without a check: every cell listed by usedCells must be found by findCell.
        const SheetCell &cell = *book.findCell(row, column);
        e = writeCell(sheet, row, column, cell, formats.of(cell));
    }
    for (const CellRange &m : book.merges()) {
        if (e)
            break;
        // The merged block keeps its first cell's value and look.
        const SheetCell *first = book.findCell(m.top, m.left);
        const QString text = first ? first->value.toString() : QString();
        // A merge takes text only, so the first cell's value goes in as its QVariant text, a date
        // as "2001-04-05", and the block takes the first cell's look.
        e = worksheet_merge_range(sheet, m.top, m.left, m.bottom, m.right, text.toUtf8().constData(),
                                  first ? formats.of(*first) : nullptr);
    }
    const lxw_error closed = workbook_close(workbook);
    // A write error is reported ahead of a close error.
    if (e)
        return QString::fromUtf8(lxw_strerror(e));
    if (closed)
        return QString::fromUtf8(lxw_strerror(closed));
    return {};
}

} // namespace

void ExcelSaveAs(const SpreadsheetBook &book, const QString &path)
{
    QTemporaryDir work(workFolder::pattern(QStringLiteral("book")));
    if (!work.isValid())
        throw draftNotWritten(QDir::tempPath(), work.errorString());
    const QString draft = work.filePath(QStringLiteral("book.xlsx"));
    // The draft is written inside a QTemporaryDir that is removed at the end of the call, after
    // commitWorkbookDraft has copied the file into place.
    if (const QString fault = writeTo(book, draft); !fault.isEmpty())
        throw draftNotWritten(work.path(), fault);
    workFolder::keepPrivate(draft);
    commitWorkbookDraft(draft, path);
}

} // namespace pelmora
