#include "reports/engine/GridPanel.h"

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
    const QSizeF cellSize = GridCellOrder::cellSize(rect.size(), m_rows, m_cols);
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

    // The grid's own items are this object's items; a sub panel has its own.
    SubPanel *subPanel = m_active;
    const BeforePrintEvent &before = subPanel ? subPanel->beforePrint : beforePrintPanel;
    if (before)
        before(rect, status);
    if (status == PrintStatus::Skip)
        return;

    const bool rulesOnly = bordersOnly || status == PrintStatus::BordersOnly;
    if (subPanel) {
        subPanel->composeCell(out, rect, rulesOnly);
    } else {
        composeItems(out, rect.topLeft(), rulesOnly);
        m_cellBorders.compose(rect, out);
    }
    const AfterPrintEvent &after = subPanel ? subPanel->afterPrint : afterPrintPanel;
    if (after)
        after();
}

} // namespace pelmora
