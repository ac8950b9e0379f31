#pragma once

#include "reports/engine/GridCellOrder.h"
#include "reports/engine/PagePanel.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/SubPanel.h"

#include <memory>
#include <vector>

namespace pelmora {

// Rows × columns cells on every page, filled in the print direction. The
// grid's own items (relative to a cell) form its cell layout; sub panels are
// further cell layouts, one of which may be active instead.
//
// Per cell: onPrintPanel, then the active layout's before-event
// (beforePrintPanel or the sub panel's beforePrint), its items, its
// after-event. A status of Skip from either event leaves the cell out
// together with its after-event.
class GridPanel : public PagePanel
{
public:
    GridPanel(PanelAlign align, const QRectF &rect) : PagePanel(align, rect) {}

    int rowCount() const { return m_rows; }
    void setRowCount(int rows);
    int colCount() const { return m_cols; }
    void setColCount(int cols);
    PrintDirection printDirection() const { return m_direction; }
    void setPrintDirection(PrintDirection direction) { m_direction = direction; }

    // Rows that grow (a one-column list of the grid's own layout): a cell
    // whose growing items need more than its row takes as many whole rows
    // as they need, its growing items stretched over them. A cell that no
    // longer fits the page leaves the rest of it ruled and empty, without
    // its after-event, so the same record starts the next page; a cell
    // taller than a page gets the page.
    bool growingRows() const { return m_growingRows; }
    void setGrowingRows(bool grow) { m_growingRows = grow; }

    // The rules around every cell printed with the grid's own layout.
    Borders &cellBorders() { return m_cellBorders; }

    SubPanel *addSubPanel();
    // nullptr returns to the grid's own layout.
    void setActiveSubPanel(SubPanel *subPanel) { m_active = subPanel; }

    PrintPanelEvent onPrintPanel;
    BeforePrintEvent beforePrintPanel;
    AfterPrintEvent afterPrintPanel;

    void compose(PageContent &out, const QRectF &rect, bool bordersOnly) override;

private:
    void checkCellSize() const;
    void composeCell(PageContent &out, GridCell cell, const QRectF &rect, bool bordersOnly);
    void composeGrowing(PageContent &out, const QRectF &rect, const QSizeF &cellSize, bool bordersOnly);
    // The events and contents of a cell whose onPrintPanel has given `status`.
    void composeLayout(PageContent &out, const QRectF &rect, PrintStatus status, bool bordersOnly, qreal grown);
    int rowsNeeded(qreal rowHeight) const;

    int m_rows = 1;
    int m_cols = 1;
    PrintDirection m_direction = PrintDirection::Horizontal;
    bool m_growingRows = false;
    Borders m_cellBorders;
    std::vector<std::unique_ptr<SubPanel>> m_subPanels;
    SubPanel *m_active = nullptr;
};

} // namespace pelmora
