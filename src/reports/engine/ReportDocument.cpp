/*
 * Lays out a report's pages through its page template and paints them, either kept for the preview
 * or streamed to a paged device by a print job. The state keeps the preview and printing apart:
 * beginPreview throws during a job. A job runs beginJob, then printPage until finished(), then
 * endJob; runJob does all of this and ends the job on error too. The job's painter begins on the
 * device only at the first page inside the range and is ended by endJob.
 */
#include "reports/engine/ReportDocument.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/PagePainter.h"
#include "reports/engine/Report.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace pelmora {

QImage makePageImage(const QSize &size, QImage::Format format)
{
    QImage image(size, format);
    // Dots per inch to dots per metre: 96 / 0.0254 rounds to 3780.
    const int dotsPerMeter = qRound(kLayoutDpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    return image;
}

ReportDocument::ReportDocument(Report &report) : m_report(report) {}

ReportDocument::~ReportDocument()
{
    endJob();
}

void ReportDocument::restart()
{
    m_pages.clear();
    // Reset so that a report without master records lays out a fresh page after a restart.
    m_report.m_pagesLaidOut = 0;
    m_report.prepare();
}

bool ReportDocument::finished() const
{
    // A job may end at the last page of its range before the report ends.
    if (m_state == State::Printing && m_range.doneAfter(m_pagesDone))
        return true;
    return m_report.finished();
}

PageContent ReportDocument::composeNext()
{
    PageContent content = m_report.page().composePage();
    // Counts every page composed, sent or not, which Report::finished reads when there is no
    // master.
    ++m_report.m_pagesLaidOut;
    return content;
}

int ReportDocument::layoutNextPage()
{
    m_pages.push_back(composeNext());
    return pageCount() - 1;
}

void ReportDocument::paintPage(int index, QPainter &painter) const
{
    paintPageContent(page(index), painter);
}

QImage ReportDocument::pageImage(int index) const
{
    QImage image = makePageImage(page(index).pageSize().toSize());
    QPainter painter(&image);
    paintPage(index, painter);
    return image;
}

void ReportDocument::beginPreview()
{
    if (m_state == State::Printing)
        throw Error(engineTexts::PreviewWhilePrinting);
    m_state = State::Previewing;
    // Only the kept pages go; the report is not prepared again here.
    m_pages.clear();
}

void ReportDocument::endPreview()
{
    if (m_state == State::Previewing)
        m_state = State::Idle;
}

void ReportDocument::beginJob(QPagedPaintDevice &device)
{
    beginJob(device, m_report.page().setup().printRange);
}

int ReportDocument::runJob(QPagedPaintDevice &device, const PageRange &range, const std::function<void()> &betweenPages)
{
    beginJob(device, range);
    try {
        for (;;) {
            // The page comes before the finished test, so every job lays out at least one page.
            printPage();
            if (finished())
                break;
            if (betweenPages)
                betweenPages();
        }
    } catch (...) {
        // Ending the painter before rethrowing closes the device's output.
        endJob();
        throw;
    }
    endJob();
    return m_pagesSent;
}

void ReportDocument::beginJob(QPagedPaintDevice &device, const PageRange &range)
{
    // Validated before endJob, so a wrong range leaves a running job as it was.
    range.validate();
    endJob();
    // The layout is set before a painter begins on the device.
    device.setPageLayout(m_report.page().setup().pageLayout());
    m_device = &device;
    m_range = range;
    m_pagesDone = 0;
    m_pagesSent = 0;
    m_state = State::Printing;
}

void ReportDocument::printPage()
{
    if (m_state != State::Printing)
        return;
    const PageContent content = composeNext();
    // Counted from 1: the first page composed is page 1 for the range test.
    ++m_pagesDone;
    // Pages before the range are still composed so the report's records move on.
    if (!m_range.contains(m_pagesDone))
        return;
    // The device begins with the first page sent, and a new sheet comes
    // only between two pages sent: pages outside the range leave no sheets.
    if (!m_painter) {
        auto painter = std::make_unique<QPainter>();
        // The painter is kept only after begin() succeeds, so a failure leaves nothing for endJob
        // to end.
        if (!painter->begin(m_device))
            throw Error(engineTexts::PrintStartFailed);
        m_painter = std::move(painter);
    } else {
        m_device->newPage();
    }
    paintPageContent(content, *m_painter, m_passThrough);
    ++m_pagesSent;
}

void ReportDocument::endJob()
{
    if (m_painter && m_painter->isActive())
        m_painter->end();
    m_painter.reset();
    m_device = nullptr;
    // Only a job's state is reset; a running preview stays.
    if (m_state == State::Printing)
        m_state = State::Idle;
}

} // namespace pelmora
