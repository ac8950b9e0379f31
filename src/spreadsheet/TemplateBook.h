#pragma once

#include "spreadsheet/XlsxPackage.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}

namespace pelmora {

class TemplateStyles;

// A workbook opened from a template file and patched in memory: its sheets,
// the active sheet and the selected cell, as the document runs use them.
// Rows and columns count from 1. Saving writes the patched package to a new
// file; the template file itself is never written.
class TemplateBook
{
public:
    // Throws pelmora::Error naming the file and its folder when the file is
    // missing or is no readable workbook.
    static std::unique_ptr<TemplateBook> open(const QString &path);
    ~TemplateBook();

    QString path() const { return m_path; }
    QStringList sheetNames() const;
    QString activeSheet() const;
    // Throws pelmora::Error naming the sheet and the file when it is absent.
    void selectSheet(const QString &name);

    // The value as a user typing `text` would have it (see typedValue); a
    // date is shown as 2001/04/05; an empty text removes the value and keeps
    // the cell's look. A formula in the cell is replaced.
    void setCell(int row, int column, const QString &text);
    // The stored value: double, bool, QDate (for a cell shown as a date),
    // QString, or null for an empty cell. A formula cell gives what the
    // file holds for it, which is null after setCell changed the book
    // (saving drops those values so the engine calculates them).
    QVariant cell(int row, int column) const;
    QVariant cell(const QString &sheet, int row, int column) const;
    bool isFormula(int row, int column) const;

    void selectCell(int row, int column);
    // Border `index` (6 rising diagonal, 7 to 10 left, top, bottom, right)
    // of the selected cell set to `style` (1 continuous, -4142 none).
    void setBorder(int index, int style);
    int borderOf(int row, int column, int index) const;   // the style as setBorder takes it

    // Bumped by every setCell: values calculated at another revision are
    // no longer those of the book.
    int revision() const { return m_revision; }
    // The book as the engine calculated it at `revision` (see ExcelGetCell).
    const TemplateBook *calculated(int revision) const { return revision == m_calculatedAt ? m_calculated.get() : nullptr; }
    void setCalculated(std::unique_ptr<TemplateBook> book, int revision);

    // Writes the patched package, whole or not at all. Formula cells lose
    // their stored values and the workbook asks for a full calculation, so
    // the engine calculates what the new values give. With `activeOnly`
    // every other sheet is hidden, so a rendering shows the active one.
    void save(const QString &path, bool activeOnly = false) const;
    // Writes what a rendering of the active sheet needs and no more: that
    // sheet and `sources`, the sheets its formulas read (hidden), saved as
    // save() does. The engine loads such a book in half the time of one
    // that carries every form of a template.
    void savePrinted(const QString &path, const QStringList &sources) const;

private:
    struct Sheet;
    TemplateBook();
    Sheet &sheet(int index) const;
    int sheetIndex(const QString &name) const;
    pugi::xml_node cellNode(int sheet, int row, int column, bool create) const;
    QString sharedString(int index) const;
    void write(const QString &path, bool activeOnly, const std::vector<bool> &kept) const;

    QString m_path;
    XlsxPackage m_package;
    std::unique_ptr<pugi::xml_document> m_workbook;
    std::unique_ptr<pugi::xml_document> m_sharedStrings;
    std::unique_ptr<TemplateStyles> m_styles;
    QString m_stylesPart;
    bool m_stylesAdded = false;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    int m_active = 0;
    int m_selRow = 1;
    int m_selColumn = 1;
    int m_revision = 0;
    std::unique_ptr<TemplateBook> m_calculated;
    int m_calculatedAt = -1;
};

} // namespace pelmora
