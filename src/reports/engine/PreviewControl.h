#pragma once

#include <QImage>
#include <QSize>

#include <vector>

class QPainter;

namespace pelmora {

class ReportDocument;

// Renders a document's pages into views and keeps every view rendered, so
// the window can page back without laying out again. A view holds one page
// at full size or, below 100 %, as many pages as fit (see previewSlots).
class PreviewControl
{
public:
    explicit PreviewControl(ReportDocument &document);

    // A new preview on views of `viewSize` layout pixels: the views and the
    // document's pages are dropped. Throws while the document prints.
    void begin(const QSize &viewSize);
    void end();

    // Lays out the next pages at `zoom` per cent (0: one page at full size)
    // and stores them as a new view, which is not shown yet. Returns the
    // view's index, or -1 when the report has no page left.
    int renderView(int zoom);
    // Draws laid-out page `index` at `zoom` per cent with its corner at `at`.
    void drawPage(QPainter &painter, int index, QPoint at, int zoom) const;

    int viewCount() const { return int(m_views.size()); }
    int currentView() const { return m_current; }
    QImage view(int index) const { return m_views.at(size_t(index)).image; }
    QImage currentImage() const;
    int pagesRendered() const;

    void showView(int index);
    void showFirst() { showView(0); }
    void showPrior() { showView(m_current - 1); }
    void showNext() { showView(m_current + 1); }
    void showLast() { showView(viewCount() - 1); }
    bool atFirst() const { return m_current <= 0; }
    bool atLast() const { return m_current >= viewCount() - 1; }
    // Shows the view holding `page` (from 1); false when it is not rendered.
    bool goToPage(int page);

private:
    struct View
    {
        QImage image;
        int firstPage; // from 1
        int pageCount;
    };

    ReportDocument &m_document;
    QSize m_viewSize;
    std::vector<View> m_views;
    int m_current = -1;
};

} // namespace pelmora
