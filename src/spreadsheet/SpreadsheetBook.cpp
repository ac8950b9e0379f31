/*
 * Finds and lists cells by their 64-bit keys, which hold the row in the high half and the column
 * in the low half.
 */
#include "spreadsheet/SpreadsheetBook.h"

namespace pelmora {

const SheetCell *SpreadsheetBook::findCell(int row, int column) const
{
    const auto it = m_cells.constFind(key(row, column));
    return it == m_cells.cend() ? nullptr : &it.value();
}

QList<QPair<int, int>> SpreadsheetBook::usedCells() const
{
    QList<QPair<int, int>> out;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        out.append({int(it.key() >> 32), int(quint32(it.key() & 0xffffffff))});
    return out;
}

} // namespace pelmora
