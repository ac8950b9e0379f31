/*
 * Prints a layout panel on each page. The before-event may skip the panel or reduce it to rules.
 * Then its items, nested panels and frame are drawn, and after them the after-event runs.
 */
#include "reports/engine/LayoutPanel.h"

namespace pelmora {

void LayoutPanel::compose(PageContent &out, const QRectF &rect, bool bordersOnly)
{
    PrintStatus status = PrintStatus::Print;
    if (beforePrint)
        beforePrint(rect, status);
    if (status == PrintStatus::Skip)
        return;
    const bool rulesOnly = bordersOnly || status == PrintStatus::BordersOnly;
    composeItems(out, rect.topLeft(), rulesOnly);
    composePanels(out, rect, rulesOnly);
    composeFrame(out, rect);
    if (afterPrint)
        afterPrint();
}

} // namespace pelmora
