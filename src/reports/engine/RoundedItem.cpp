/*
 * Draws a rounded item's frame as one FrameOp with its radius, at the widest of the four rules, or
 * not at all when every rule has no width.
 */
#include "reports/engine/RoundedItem.h"

#include "reports/engine/PageContent.h"

namespace pelmora {

void RoundedItem::composeFrame(PageContent &out, const QRectF &rect) const
{
    const Borders &rules = borders();
    const qreal width = qMax(qMax(ruleWidth(rules.top), ruleWidth(rules.left)),
                             qMax(ruleWidth(rules.right), ruleWidth(rules.bottom)));
    if (width > 0)
        out.add(FrameOp{rect, m_radius, width, rules.color});
}

} // namespace pelmora
