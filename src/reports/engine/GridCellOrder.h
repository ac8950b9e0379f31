#pragma once

#include <QRectF>
#include <QSizeF>

namespace pelmora {

enum class PrintDirection {
    Horizontal, // row by row, left to right
    Vertical,   // column by column, top to bottom
};

struct GridCell
{
    int col = 0;
    int row = 0;
    bool operator==(const GridCell &) const = default;
};

// The order in which a grid's cells of one page are filled, and where they lie.
class GridCellOrder
{
public:
    GridCellOrder(int rows, int cols, PrintDirection direction);

    int count() const { return m_rows * m_cols; }
    GridCell cell(int index) const;

    // Cells are the grid's size divided by the counts, in whole pixels.
    // Throws when a cell would be under 10 pixels wide or high.
    static QSizeF cellSize(const QSizeF &gridSize, int rows, int cols);
    static QRectF cellRect(const QRectF &grid, const QSizeF &cellSize, GridCell cell);

private:
    int m_rows;
    int m_cols;
    PrintDirection m_direction;
};

} // namespace pelmora
