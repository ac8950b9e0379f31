#pragma once

#include "reports/engine/PageContent.h"
#include "reports/engine/PageRange.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace pelmora {

class JpegPassThrough;
class Report;

// Lays out a report's pages one after another, each page once, and paints
// them on any device. The preview keeps the laid-out pages; a print job sends
// each page to its device as it is laid out, only the pages in its range.
class ReportDocument
{
public:
    enum class State { Idle, Previewing, Printing };

    explicit ReportDocument(Report &report);
    ~ReportDocument();
    ReportDocument(const ReportDocument &) = delete;
    ReportDocument &operator=(const ReportDocument &) = delete;

    Report &report() const { return m_report; }
    State state() const { return m_state; }

    // The prepare step: the report starts again from its first record and
    // the pages laid out so far are dropped.
    void restart();
    // True when no further page is to be laid out: the report is finished,
    // or a print job has done the last page of its range.
    bool finished() const;

    // Runs the report's events for the next page; returns its index (from 0).
    int layoutNextPage();
    int pageCount() const { return int(m_pages.size()); }
    const PageContent &page(int index) const { return m_pages.at(size_t(index)); }

    // Paints a laid-out page, its layout units scaled to the painter's device.
    void paintPage(int index, QPainter &painter) const;
    // The page at its size in layout pixels, on white.
    QImage pageImage(int index) const;

    // Refused while a print job runs.
    void beginPreview();
    void endPreview();

    // A whole print job on a printer or a PDF writer, from the current
    // record to the end of the report or of the range: each page laid out
    // and, inside the range, sent; `betweenPages` (if any) runs after every
    // page but the last. Returns the pages sent. The device is begun only
    // at the first page inside the range, so a range past the last page
    // sends nothing, not even a blank sheet. Throws when the range is wrong
    // or the device refuses; the job is ended either way.
    int runJob(QPagedPaintDevice &device, const PageRange &range, const std::function<void()> &betweenPages = {});

    // The steps of a job: over the template's print range or the one given;
    // throws when the range is wrong.
    void beginJob(QPagedPaintDevice &device);
    void beginJob(QPagedPaintDevice &device, const PageRange &range);
    // Lays out the next page and sends it when it is inside the range;
    // throws when the device refuses to begin.
    void printPage();
    // Safe to call after an error and more than once.
    void endJob();
    int pagesDone() const { return m_pagesDone; }
    // A PDF file's job takes stored JPEG pictures as they are through it.
    void setPassThrough(JpegPassThrough *passThrough) { m_passThrough = passThrough; }
    int pagesSent() const { return m_pagesSent; }

private:
    PageContent composeNext();

    Report &m_report;
    State m_state = State::Idle;
    std::vector<PageContent> m_pages;

    QPagedPaintDevice *m_device = nullptr;
    std::unique_ptr<QPainter> m_painter;
    PageRange m_range;
    int m_pagesDone = 0;
    int m_pagesSent = 0;
    JpegPassThrough *m_passThrough = nullptr;
};

// A white image of a page's size in layout pixels, at 96 dpi so that painting
// on it draws one layout pixel to one image pixel.
QImage makePageImage(const QSize &size, QImage::Format format = QImage::Format_RGB32);

} // namespace pelmora
