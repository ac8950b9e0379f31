#pragma once

#include "reports/engine/ReportItem.h"
#include "reports/engine/StoredPicture.h"

#include <QImage>

namespace pelmora {

// A picture in a box: stretched to the whole box, or at its own size (one
// image pixel to a layout pixel) from the top-left corner, cut at the box.
// A stored picture (its file's bytes) stands in for the picture until a
// device needs pixels, so a PDF file can take a JPEG as it is.
class ImageItem : public ReportItem
{
public:
    QImage picture() const { return m_picture; }
    void setPicture(const QImage &picture)
    {
        m_picture = picture;
        m_stored = {};
    }
    const StoredPicture &storedPicture() const { return m_stored; }
    void setStoredPicture(const StoredPicture &stored)
    {
        m_stored = stored;
        m_picture = {};
    }
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch) { m_stretch = stretch; }

protected:
    void composeContent(PageContent &out, const QRectF &rect) const override;

private:
    QImage m_picture;
    StoredPicture m_stored;
    bool m_stretch = false;
};

} // namespace pelmora
