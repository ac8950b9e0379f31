/*
 * Gives the sheet's size and printable area in layout units and the Qt page layout to match.
 */
#include "reports/engine/PageSetup.h"

namespace pelmora {

QSizeF PageSetup::pageSize() const
{
    // A4 is 210 × 297 mm; at 96 dpi that is 793.7 × 1122.5, rounded to 794 × 1123.
    const QSizeF portrait(794, 1123);
    return orientation == PageOrientation::Landscape ? portrait.transposed() : portrait;
}

QRectF PageSetup::printableRect() const
{
    return QRectF(QPointF(0, 0), pageSize()).marginsRemoved(margins);
}

QPageLayout PageSetup::pageLayout() const
{
    QPageLayout layout(QPageSize(QPageSize::A4),
                       orientation == PageOrientation::Landscape ? QPageLayout::Landscape
                                                                 : QPageLayout::Portrait,
                       QMarginsF());
    // Full-page mode puts the painter's origin at the paper's corner, so only the report's own
    // margins apply.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

} // namespace pelmora
