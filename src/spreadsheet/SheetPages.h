#pragma once

#include "reports/engine/RecordSource.h"
#include "reports/engine/Report.h"

#include <QImage>
#include <QSizeF>
#include <QString>

#include <memory>

class QPagedPaintDevice;
class QPdfDocument;

namespace pelmora {

class ImageItem;

// The pages of a PDF file read one after another as a report's records.
class PdfPageSource : public RecordSource
{
public:
    explicit PdfPageSource(int pages = 0) : m_pages(pages) {}
    void first() override;
    void next() override;
    bool atEnd() const override { return m_atEnd; }
    bool isEmpty() const override { return m_pages == 0; }
    QVariant value(const QString &field) const override;   // "page": from 0
    int page() const { return m_page; }

private:
    int m_pages;
    int m_page = 0;
    bool m_atEnd = true;
};

// A PDF that the spreadsheet engine rendered, shown and printed as a report
// of the report window: one report page per page of the file, each the PDF
// page drawn as a picture fitted to the paper.
class SheetPagesReport : public Report
{
public:
    // Throws pelmora::Error naming the file when it cannot be read.
    SheetPagesReport(const QString &pdfPath, const QString &title);
    ~SheetPagesReport() override;

    QString pdfPath() const { return m_path; }
    int pageCount() const;

private:
    void showPage(int page);

    QString m_path;
    std::unique_ptr<QPdfDocument> m_pdf;
    PdfPageSource m_pages;
    ImageItem *m_image = nullptr;
};

// Opens a PDF file; throws pelmora::Error naming it when it cannot be read.
std::unique_ptr<QPdfDocument> openPdf(const QString &pdfPath);
// A page of the PDF on white at `dpi`.
QImage renderPdfPage(QPdfDocument &pdf, int page, qreal dpi);
// Draws every page of the PDF on a paged device (a printer), each at the
// device's resolution (at most 300 dpi) fitted to its paper. Returns the
// pages sent; throws pelmora::Error when the device refuses.
int paintPdfPages(const QString &pdfPath, QPagedPaintDevice &device);

} // namespace pelmora
