/*
 * Turns a border description into line operations on the page. Each side whose style is not None
 * becomes one LineOp along that edge of the rectangle, with the width from ruleWidth and the
 * border's colour.
 */
#include "reports/engine/Borders.h"

#include "reports/engine/PageContent.h"

namespace pelmora {

qreal ruleWidth(LineStyle style)
{
    switch (style) {
    case LineStyle::Single:
        return 1.0;
    case LineStyle::Half:
        return 0.5;
    case LineStyle::None:
        break;
    }
    return 0;
}

void Borders::compose(const QRectF &rect, PageContent &out) const
{
    const auto rule = [&](LineStyle style, QPointF from, QPointF to) {
        if (style != LineStyle::None)
            out.add(LineOp{QLineF(from, to), ruleWidth(style), color});
    };
    // Top and bottom run left to right, and left and right run top to bottom, so each corner point
    // is shared by two rules.
    rule(top, rect.topLeft(), rect.topRight());
    rule(left, rect.topLeft(), rect.bottomLeft());
    rule(right, rect.topRight(), rect.bottomRight());
    rule(bottom, rect.bottomLeft(), rect.bottomRight());
}

} // namespace pelmora
