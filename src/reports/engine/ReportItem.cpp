/*
 * Places an item on a page: its geometry moves by the container's origin, a growing item takes the
 * extra cell height, then its contents and frame are added.
 */
#include "reports/engine/ReportItem.h"

namespace pelmora {

void ReportItem::compose(PageContent &out, QPointF origin, bool bordersOnly, qreal grown) const
{
    if (!m_visible)
        return;
    QRectF rect = m_geometry.translated(origin);
    // An item 20 high in a cell 15 taller than its row becomes 35 high.
    if (m_growsWithCell)
        rect.setHeight(rect.height() + grown);
    if (!bordersOnly)
        composeContent(out, rect);
    composeFrame(out, rect);
}

void ReportItem::composeFrame(PageContent &out, const QRectF &rect) const
{
    m_borders.compose(rect, out);
}

} // namespace pelmora
