/*
 * Lays out a grid panel's cells on a page. compose sizes the cells, then either walks every cell
 * in print order or, for a one-column grid with growing rows, walks the rows and lets one cell
 * span several. Each cell goes through onPrintPanel and then composeLayout. composeLayout runs the
 * active layout's before-event, draws either the sub panel or the grid's own items with the cell
 * borders, and then runs the after-event. When a sub panel is active, it replaces the grid's own
 * items in every cell.
 */
#include "reports/engine/GridPanel.h"

#include <cmath>

namespace pelmora {

void GridPanel::setRowCount(int rows)
{
    m_rows = rows;
    checkCellSize();
}

void GridPanel::setColCount(int cols)
{
    m_cols = cols;
    checkCellSize();
}

void GridPanel::checkCellSize() const
{
    // Only a grid at a rectangle of its own knows its size before it is placed.
    const PanelGeometry geometry = placement();
    // Only then is the size known now. Otherwise a too-small count throws when compose sizes the
    // cells.
    if (geometry.align == PanelAlign::None && !geometry.rect.isEmpty())
        GridCellOrder::cellSize(geometry.rect.size(), m_rows, m_cols);
}

SubPanel *GridPanel::addSubPanel()
{
    m_subPanels.push_back(std::make_unique<SubPanel>());
    return m_subPanels.back().get();
}

void GridPanel::compose(PageContent &out, const QRectF &rect, bool bordersOnly)
{
    // A cell under the smallest size throws here, before any event runs.
    const QSizeF cellSize = GridCellOrder::cellSize(rect.size(), m_rows, m_cols);
    // Growing rows apply only to a single column. With more columns the flag has no effect and
    // cells keep their fixed size.
    if (m_growingRows && m_cols == 1) {
        composeGrowing(out, rect, cellSize, bordersOnly);
        composeFrame(out, rect);
        return;
    }
    const GridCellOrder order(m_rows, m_cols, m_direction);
    for (int i = 0; i < order.count(); ++i) {
        const GridCell cell = order.cell(i);
        composeCell(out, cell, GridCellOrder::cellRect(rect, cellSize, cell), bordersOnly);
    }
    composeFrame(out, rect);
}

void GridPanel::composeCell(PageContent &out, GridCell cell, const QRectF &rect, bool bordersOnly)
{
    PrintStatus status = PrintStatus::Print;
    if (onPrintPanel)
        onPrintPanel(cell.col, cell.row, rect, status);
    if (status == PrintStatus::Skip)
        return;
    composeLayout(out, rect, status, bordersOnly, 0);
}

void GridPanel::composeGrowing(PageContent &out, const QRectF &rect, const QSizeF &cellSize, bool bordersOnly)
{
    int row = 0;
    while (row < m_rows) {
        QRectF cell = GridCellOrder::cellRect(rect, cellSize, {0, row});
        PrintStatus status = PrintStatus::Print;
        if (onPrintPanel)
            onPrintPanel(0, row, cell, status);
        if (status == PrintStatus::Skip) {
            ++row;
            continue;
        }
        // Only a cell printed in full with the grid's own layout measures its items. A
        // borders-only cell or a sub-panel cell keeps to one row.
        const bool contents = status == PrintStatus::Print && !bordersOnly && !m_active;
        // With 20-pixel rows and items overflowing by 45 pixels, rowsNeeded gives 1 + ceil(44.5 /
        // 20) = 4 rows.
        int span = contents ? rowsNeeded(cellSize.height()) : 1;
        // Row 0 is exempt, so a cell taller than the page takes every row instead of being pushed
        // to the next page again and again.
        if (row > 0 && row + span > m_rows) {
            // The cell goes to the next page whole; this one ends in empty rows.
            for (; row < m_rows; ++row) {
                const QRectF empty = GridCellOrder::cellRect(rect, cellSize, {0, row});
                // The empty rows draw only their items' rules and the cell borders, and no events
                // run for them.
                composeItems(out, empty.topLeft(), true);
                m_cellBorders.compose(empty, out);
            }
            return;
        }
        span = qMin(span, m_rows - row);
        // grown is the added height handed to the items, so growing items stretch over the extra
        // rows.
        const qreal grown = (span - 1) * cellSize.height();
        cell.setHeight(cell.height() + grown);
        composeLayout(out, cell, status, bordersOnly, grown);
        row += span;
    }
}

int GridPanel::rowsNeeded(qreal rowHeight) const
{
    qreal extra = 0;
    // Only visible growing items count. The largest overflow beyond an item's own box decides the
    // span.
    for (const auto &item : items()) {
        if (item->growsWithCell() && item->isVisible())
            extra = qMax(extra, item->neededHeight() - item->geometry().height());
    }
    // A hair over a whole row is measuring noise, not another row.
    return 1 + qMax(0, int(std::ceil((extra - 0.5) / rowHeight)));
}

void GridPanel::composeLayout(PageContent &out, const QRectF &rect, PrintStatus status, bool bordersOnly, qreal grown)
{
    // The grid's own items are this object's items; a sub panel has its own.
    SubPanel *subPanel = m_active;
    // The event is taken from the active layout. The after-event below comes from the same layout,
    // so a pair never mixes layouts.
    const BeforePrintEvent &before = subPanel ? subPanel->beforePrint : beforePrintPanel;
    if (before)
        before(rect, status);
    if (status == PrintStatus::Skip)
        return;

    // A BordersOnly status, from onPrintPanel or from the before-event, draws only rules, and the
    // after-event still runs.
    const bool rulesOnly = bordersOnly || status == PrintStatus::BordersOnly;
    if (subPanel) {
        // A sub panel draws its own contents. m_cellBorders applies only to the grid's own layout.
        subPanel->composeCell(out, rect, rulesOnly);
    } else {
        composeItems(out, rect.topLeft(), rulesOnly, grown);
        m_cellBorders.compose(rect, out);
    }
    const AfterPrintEvent &after = subPanel ? subPanel->afterPrint : afterPrintPanel;
    if (after)
        after();
}

} // namespace pelmora
