// The template side of the spreadsheet operations.
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/SpreadsheetTexts.h"
#include "spreadsheet/TemplateBook.h"
#include "spreadsheet/TemplateFolders.h"
#include "spreadsheet/WorkFolder.h"

#include "common/Error.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace pelmora {

std::unique_ptr<TemplateBook> ExcelOpenBook(const QString &path)
{
    return TemplateBook::open(path);
}

void ExcelSelectSheet(TemplateBook &book, const QString &name)
{
    book.selectSheet(name);
}

void ExcelSetCell(TemplateBook &book, int row, int column, const QString &text)
{
    book.setCell(row, column, text);
}

// A plain cell is read straight from the book; a formula cell is saved to a work folder,
// recalculated by the engine, and read from the result, which is cached against the current
// revision, so later formula reads cost no engine run until the next setCell.
QVariant ExcelGetCell(TemplateBook &book, int row, int column, RunProgress *progress)
{
    if (!book.isFormula(row, column))
        return book.cell(row, column);
    const TemplateBook *calculated = book.calculated(book.revision());
    if (!calculated) {
        QTemporaryDir work(workFolder::pattern(QStringLiteral("calc")));
        if (!work.isValid())
            throw Error(QString::fromUtf8(engineTexts::EngineNoFolder), Error::Kind::File);
        const QString saved = work.filePath(QStringLiteral("book.xlsx"));
        // A full save, with every sheet kept and none hidden, so that formulas reading other
        // sheets also calculate.
        book.save(saved);
        workFolder::keepPrivate(saved);
        const QString result = SpreadsheetEngine::instance().recalculate(saved, work.filePath(QStringLiteral("calculated")), progress);
        book.setCalculated(TemplateBook::open(result), book.revision());
        calculated = book.calculated(book.revision());
    }
    // The calculated book is read by the active sheet's name, because that book's own active sheet
    // need not be the one selected here.
    return calculated->cell(book.activeSheet(), row, column);
}

void ExcelSelectCell(TemplateBook &book, int row, int column)
{
    book.selectCell(row, column);
}

void ExcelSetBorder(TemplateBook &book, int index, int style)
{
    book.setBorder(index, style);
}

void ExcelClose(std::unique_ptr<TemplateBook> &book)
{
    book.reset();
}

// Returns the first folder, in templateFolders order, that holds fileName as a regular file; when
// none does, the error lists every folder searched, in native separators, one per line.
QString findTemplate(const QString &fileName, const QString &programFolder)
{
    QStringList searched;
    for (const QString &folder : templateFolders(programFolder)) {
        const QString path = QDir(folder).filePath(fileName);
        if (QFileInfo(path).isFile())
            return path;
        searched << QDir::toNativeSeparators(QDir(folder).absolutePath());
    }
    throw Error(QString::fromUtf8(spreadsheetTexts::TemplateMissing).arg(fileName, searched.join(u'\n')), Error::Kind::File);
}

} // namespace pelmora
