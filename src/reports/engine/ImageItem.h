#pragma once

#include "reports/engine/ReportItem.h"

#include <QImage>

namespace pelmora {

// A picture in a box: stretched to the whole box, or at its own size (one
// image pixel to a layout pixel) from the top-left corner, cut at the box.
class ImageItem : public ReportItem
{
public:
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture) { m_picture = picture; }
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch) { m_stretch = stretch; }

protected:
    void composeContent(PageContent &out, const QRectF &rect) const override;

private:
    QImage m_picture;
    bool m_stretch = false;
};

} // namespace pelmora
