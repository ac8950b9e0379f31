#include "reports/engine/ImageItem.h"

#include "reports/engine/PageContent.h"

namespace pelmora {

void ImageItem::composeContent(PageContent &out, const QRectF &rect) const
{
    if (m_picture.isNull())
        return;
    if (m_stretch) {
        out.add(ImageOp{rect, m_picture, QRectF()});
        return;
    }
    const QRectF natural(rect.topLeft(), QSizeF(m_picture.size()));
    const bool fits = rect.contains(natural);
    out.add(ImageOp{natural, m_picture, fits ? QRectF() : rect});
}

} // namespace pelmora
