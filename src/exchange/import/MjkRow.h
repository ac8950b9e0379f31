#pragma once

#include <QString>
#include <QStringView>

namespace pelmora::exchange {

class MjkImportTable;

// One row of the working table as the mapping reads it. Every error it
// throws names the line of the file and the column, so the office can find
// the place to correct.
class MjkRow
{
public:
    MjkRow(const MjkImportTable &table, int row);

    int line() const { return m_line; }
    int row() const { return m_row; }   // index into the working table
    bool hasColumn(QStringView column) const;

    // The cell as text, null when empty. Throws Error when the file has no
    // such column (the steps read some columns without checking first).
    QString text(QStringView column) const;
    bool isPresent(QStringView column) const;
    // text() when the file has the column, else null.
    QString textIfColumn(QStringView column) const;

    // The cell as a whole number ("12", " 12", "１２", "-3"). Throws
    // Error(Kind::Conversion) for text that is not one, empty cells included.
    int number(QStringView column) const;
    // The same with a range, for the parts of a date.
    int number(QStringView column, int min, int max) const;

    QString columnMissingMessage(QStringView column) const;

private:
    const MjkImportTable &m_table;
    int m_row;
    int m_line;
};

// The half-width form of a cell (text::toHalfWidth). Most cells are plain
// ASCII already; those skip the transliterator, which costs microseconds.
QString halfWidthOf(const QString &value);

// "12 行目の列「学」" — the place an error refers to.
QString mjkPlace(int line, QStringView column);

} // namespace pelmora::exchange
