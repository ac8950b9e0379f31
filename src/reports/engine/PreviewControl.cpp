/*
 * Builds preview images of a report document one view at a time. Each renderView() lays out the
 * next pages into the slots that fit the view size at the zoom, draws them on one image, and keeps
 * it in grey with the numbers of the pages it holds. begin() comes before rendering and end()
 * after it. showView() and goToPage() move only among views already rendered.
 */
#include "reports/engine/PreviewControl.h"

#include "reports/engine/PreviewSheet.h"
#include "reports/engine/ReportDocument.h"

#include <QPainter>

namespace pelmora {

PreviewControl::PreviewControl(ReportDocument &document) : m_document(document) {}

void PreviewControl::begin(const QSize &viewSize)
{
    m_document.beginPreview();
    m_viewSize = viewSize;
    m_views.clear();
    m_current = -1;
}

void PreviewControl::end()
{
    m_document.endPreview();
}

int PreviewControl::renderView(int zoom)
{
    if (m_document.finished())
        return -1;
    QImage sheet = makePageImage(m_viewSize);
    QPainter painter(&sheet);
    // The page count before layout is the 0-based index of the first new page; adding 1 gives its
    // page number.
    const int firstIndex = m_document.pageCount();
    for (const QPoint &place : previewSlots(m_viewSize, zoom)) {
        if (m_document.finished())
            break;
        drawPage(painter, m_document.layoutNextPage(), place, zoom);
    }
    painter.end();
    const int laidOut = m_document.pageCount() - firstIndex;
    // Views are kept in 8-bit grey, a quarter of the memory of colour.
    m_views.push_back({sheet.convertToFormat(QImage::Format_Grayscale8), firstIndex + 1, laidOut});
    return viewCount() - 1;
}

void PreviewControl::drawPage(QPainter &painter, int index, QPoint at, int zoom) const
{
    painter.save();
    painter.translate(at);
    // A zoom of 100 or more, or of 0 and below, draws the pages at layout size.
    if (zoom > 0 && zoom < 100) {
        painter.scale(zoom / 100.0, zoom / 100.0);
        // Scaled-down rules would vanish between pixels without smoothing.
        painter.setRenderHint(QPainter::Antialiasing);
    }
    m_document.paintPage(index, painter);
    painter.restore();
}

QImage PreviewControl::currentImage() const
{
    return m_current >= 0 ? view(m_current) : QImage();
}

int PreviewControl::pagesRendered() const
{
    // If the last view starts at page 5 and holds 2 pages, 6 pages have been rendered.
    return m_views.empty() ? 0 : m_views.back().firstPage + m_views.back().pageCount - 1;
}

void PreviewControl::showView(int index)
{
    if (index >= 0 && index < viewCount())
        m_current = index;
}

bool PreviewControl::goToPage(int page)
{
    for (int i = 0; i < viewCount(); ++i) {
        const View &view = m_views.at(size_t(i));
        if (page >= view.firstPage && page < view.firstPage + view.pageCount) {
            m_current = i;
            return true;
        }
    }
    return false;
}

} // namespace pelmora
