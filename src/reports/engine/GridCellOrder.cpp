/*
 * Gives a grid's cell positions in print order, and works out cell sizes and rectangles. cellSize
 * throws when a cell would be smaller than the smallest allowed size.
 */
#include "reports/engine/GridCellOrder.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"

#include <cmath>

namespace pelmora {

namespace {
constexpr qreal kSmallestCell = 10;
}

GridCellOrder::GridCellOrder(int rows, int cols, PrintDirection direction)
    : m_rows(qMax(0, rows)), m_cols(qMax(0, cols)), m_direction(direction)
{
}

GridCell GridCellOrder::cell(int index) const
{
    // Vertical fills columns first and Horizontal fills rows first. With 3 rows, Vertical index 5
    // is column 1, row 2. With 3 columns, Horizontal index 5 is column 2, row 1.
    if (m_direction == PrintDirection::Vertical)
        return {index / m_rows, index % m_rows};
    return {index % m_cols, index / m_cols};
}

QSizeF GridCellOrder::cellSize(const QSizeF &gridSize, int rows, int cols)
{
    // A zero or negative count gives a zero size, which the check below turns into the error. For
    // example, 305 pixels over 3 columns floors to 101.
    const QSizeF size(rows > 0 && cols > 0 ? std::floor(gridSize.width() / cols) : 0,
                      rows > 0 && cols > 0 ? std::floor(gridSize.height() / rows) : 0);
    if (size.width() < kSmallestCell || size.height() < kSmallestCell)
        throw Error(engineTexts::GridCellTooSmall);
    return size;
}

QRectF GridCellOrder::cellRect(const QRectF &grid, const QSizeF &cellSize, GridCell cell)
{
    return QRectF(grid.left() + cell.col * cellSize.width(), grid.top() + cell.row * cellSize.height(),
                  cellSize.width(), cellSize.height());
}

} // namespace pelmora
