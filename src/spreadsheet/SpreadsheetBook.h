#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

namespace pelmora {

// A cell block, rows and columns from 0.
struct CellRange
{
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    bool contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool operator==(const CellRange &) const = default;
};

// What a cell holds and how it looks.
struct SheetCell
{
    QVariant value;   // double, bool, QDate or QString; null when empty
    bool centred = false;
    // The four rules of the cell.
    bool left = false;
    bool top = false;
    bool bottom = false;
    bool right = false;
};

// A new workbook of one sheet kept in memory until it is saved: cell values
// and looks, column widths, merged blocks and the selected block that the
// border operation works on.
class SpreadsheetBook
{
public:
    SheetCell &cell(int row, int column) { return m_cells[key(row, column)]; }
    const SheetCell *findCell(int row, int column) const;
    QList<QPair<int, int>> usedCells() const;   // (row, column), in order

    void setColumnWidth(int column, double width) { m_widths[column] = width; }
    const QMap<int, double> &columnWidths() const { return m_widths; }

    void addMerge(const CellRange &range) { m_merges << range; }
    const QList<CellRange> &merges() const { return m_merges; }

    void select(const CellRange &range) { m_selection = range; }
    const CellRange &selection() const { return m_selection; }

private:
    static qint64 key(int row, int column) { return (qint64(row) << 32) | quint32(column); }

    QMap<qint64, SheetCell> m_cells;
    QMap<int, double> m_widths;
    QList<CellRange> m_merges;
    CellRange m_selection;
};

} // namespace pelmora
