/*
 * Gives the top-left corner of each page slot on one preview view at a zoom, filling rows left to
 * right, then downwards.
 */
#include "reports/engine/PreviewSheet.h"

namespace pelmora {

std::vector<QPoint> previewSlots(const QSize &viewSize, int zoom)
{
    if (zoom <= 0 || zoom >= 100)
        return {QPoint(0, 0)};
    const int pageWidth = zoom * viewSize.width() / 100;
    const int pageHeight = zoom * viewSize.height() / 100;
    if (pageWidth <= 0 || pageHeight <= 0)
        return {QPoint(0, 0)};

    std::vector<QPoint> places;
    QPoint at(0, 0);
    // At 50 % of a 794 by 1123 view: (0,0), (397,0), (0,561), (397,561); the next row, at 1122,
    // breaks.
    for (;;) {
        places.push_back(at);
        at.rx() += pageWidth;
        if (at.x() + pageWidth > viewSize.width()) {
            at = QPoint(0, at.y() + pageHeight);
            if (at.y() + pageHeight > viewSize.height())
                break;
        }
    }
    return places;
}

} // namespace pelmora
