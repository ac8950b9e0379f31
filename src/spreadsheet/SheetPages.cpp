/*
 * Presents an engine-made PDF in two ways. As a report, a record source steps once per PDF page,
 * and each report page shows that page as a 150 dpi picture fitted to margin-free paper. It is
 * also painted straight onto a paged device page by page. openPdf and renderPdfPage serve both
 * paths.
 */
#include "spreadsheet/SheetPages.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include "common/Error.h"
#include "reports/engine/ImageItem.h"
#include "reports/engine/LayoutPanel.h"

#include <QDir>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfDocument>

namespace pelmora {

namespace {

// Preview and the report window's pictures: sharp enough to read a form at
// full size, small enough to keep a few pages.
constexpr qreal PictureDpi = 150;

// `size` scaled to fit into `area`, at its top left corner.
QRectF fitted(const QSizeF &size, const QRectF &area)
{
    // An empty size would scale to nothing, so the whole area is used instead.
    if (size.isEmpty())
        return area;
    return QRectF(area.topLeft(), size.scaled(area.size(), Qt::KeepAspectRatio));
}

} // namespace

void PdfPageSource::first()
{
    m_page = 0;
    // A source with no pages is at its end at once, so nothing prints.
    m_atEnd = m_pages == 0;
    notifyDataChanged();
}

void PdfPageSource::next()
{
    // On the last page this only sets atEnd, without notifying; m_page keeps the last index.
    if (m_page + 1 >= m_pages) {
        m_atEnd = true;
        return;
    }
    ++m_page;
    notifyDataChanged();
}

QVariant PdfPageSource::value(const QString &field) const
{
    return field.compare(QLatin1String("page"), Qt::CaseInsensitive) == 0 ? QVariant(m_page) : QVariant();
}

std::unique_ptr<QPdfDocument> openPdf(const QString &pdfPath)
{
    auto pdf = std::make_unique<QPdfDocument>();
    if (pdf->load(pdfPath) != QPdfDocument::Error::None || pdf->pageCount() <= 0)
        throw Error(QString::fromUtf8(sheetPagesTexts::PdfUnreadable).arg(QDir::toNativeSeparators(pdfPath)), Error::Kind::File);
    return pdf;
}

QImage renderPdfPage(QPdfDocument &pdf, int page, qreal dpi)
{
    // Points are 1/72 inch, so an A4 page of 595×842 pt at 150 dpi gives about 1240×1754 pixels.
    const QSize size = (pdf.pagePointSize(page) * dpi / 72.0).toSize();
    const QImage drawn = pdf.render(page, size);
    // Painting the render onto white RGB32 gives an opaque page whatever transparency it had.
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter painter(&out);
    painter.drawImage(0, 0, drawn);
    painter.end();
    // Dots per metre are dpi/0.0254; for example, 150 dpi gives 5906.
    out.setDotsPerMeterX(qRound(dpi / 0.0254));
    out.setDotsPerMeterY(qRound(dpi / 0.0254));
    return out;
}

SheetPagesReport::SheetPagesReport(const QString &pdfPath, const QString &title)
    : m_path(pdfPath), m_pdf(openPdf(pdfPath)), m_pages(m_pdf->pageCount())
{
    PageSetup &setup = page().setup();
    setup.title = title;
    setup.margins = QMarginsF();
    const QSizeF first = m_pdf->pagePointSize(0);
    // Orientation follows the first page only.
    setup.orientation = first.width() > first.height() ? PageOrientation::Landscape : PageOrientation::Portrait;
    LayoutPanel *panel = page().addLayoutPanel(PanelAlign::Client);
    m_image = panel->addItem<ImageItem>(QRectF(QPointF(0, 0), setup.pageSize()));
    m_image->setStretch(true);
    // beforePrint draws the current record's page and afterPrint advances, so the panel prints
    // once per PDF page.
    panel->beforePrint = [this](const QRectF &, PrintStatus &) { showPage(m_pages.page()); };
    panel->afterPrint = [this] { m_pages.next(); };
    setMaster(&m_pages);
}

SheetPagesReport::~SheetPagesReport() = default;

int SheetPagesReport::pageCount() const
{
    return m_pdf->pageCount();
}

void SheetPagesReport::showPage(int index)
{
    const QRectF paper(QPointF(0, 0), page().setup().pageSize());
    m_image->setGeometry(fitted(m_pdf->pagePointSize(index), paper));
    m_image->setPicture(renderPdfPage(*m_pdf, index, PictureDpi));
}

int paintPdfPages(const QString &pdfPath, QPagedPaintDevice &device)
{
    const std::unique_ptr<QPdfDocument> pdf = openPdf(pdfPath);
    // Clamped to 72..300: a 600 dpi printer gets 300 and an unreported 0 gets 72.
    const qreal dpi = qMin<qreal>(300, qMax(device.logicalDpiX(), 72));
    QPainter painter;
    int sent = 0;
    for (int i = 0; i < pdf->pageCount(); ++i) {
        // The first page begins the painter; each later one asks the device for a new page.
        if (i == 0 ? !painter.begin(&device) : !device.newPage())
            throw Error(QString::fromUtf8(sheetPagesTexts::DeviceRefused));
        const QImage picture = renderPdfPage(*pdf, i, dpi);
        const QRectF paper(QPointF(0, 0), QSizeF(device.width(), device.height()));
        painter.drawImage(fitted(picture.size(), paper), picture);
        ++sent;
    }
    painter.end();
    return sent;
}

} // namespace pelmora
