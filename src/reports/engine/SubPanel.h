#pragma once

#include "reports/engine/Borders.h"
#include "reports/engine/ItemContainer.h"
#include "reports/engine/PanelEvents.h"

namespace pelmora {

// Another layout for the cells of a grid (a subtotal row, a total row);
// the grid prints it in place of its own layout while it is active.
class SubPanel : public ItemContainer
{
public:
    BeforePrintEvent beforePrint;
    AfterPrintEvent afterPrint;

    // The rules around every cell printed with this layout.
    Borders &cellBorders() { return m_cellBorders; }
    const Borders &cellBorders() const { return m_cellBorders; }

    void composeCell(PageContent &out, const QRectF &cell, bool bordersOnly) const
    {
        composeItems(out, cell.topLeft(), bordersOnly);
        m_cellBorders.compose(cell, out);
    }

private:
    Borders m_cellBorders;
};

} // namespace pelmora
