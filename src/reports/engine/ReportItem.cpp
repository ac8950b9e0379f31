#include "reports/engine/ReportItem.h"

namespace pelmora {

void ReportItem::compose(PageContent &out, QPointF origin, bool bordersOnly) const
{
    if (!m_visible)
        return;
    const QRectF rect = m_geometry.translated(origin);
    if (!bordersOnly)
        composeContent(out, rect);
    composeFrame(out, rect);
}

void ReportItem::composeFrame(PageContent &out, const QRectF &rect) const
{
    m_borders.compose(rect, out);
}

} // namespace pelmora
