/*
 * Turns an image item into an image operation. A stored picture that is stretched passes on
 * undecoded. Otherwise the pixels are drawn stretched, or at natural size and clipped to the box
 * when they overflow it.
 */
#include "reports/engine/ImageItem.h"

#include "reports/engine/PageContent.h"

namespace pelmora {

void ImageItem::composeContent(PageContent &out, const QRectF &rect) const
{
    if (m_stretch && !m_stored.isEmpty()) {
        out.add(ImageOp{rect, QImage(), QRectF(), m_stored});
        return;
    }
    // At its own size the picture's size is needed now.
    const QImage picture = m_stored.isEmpty() ? m_picture : m_stored.decoded();
    if (picture.isNull())
        return;
    if (m_stretch) {
        out.add(ImageOp{rect, picture, QRectF()});
        return;
    }
    const QRectF natural(rect.topLeft(), QSizeF(picture.size()));
    const bool fits = rect.contains(natural);
    // A clip rectangle is given only when the natural-size picture reaches outside the box.
    out.add(ImageOp{natural, picture, fits ? QRectF() : rect});
}

} // namespace pelmora
