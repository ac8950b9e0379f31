/*
 * Shows and prints a sheet whose pages already exist as a PDF file. The preview window hands a
 * SheetPagesReport to its TBaseLRep base and keeps a plain pointer to it, which it uses to save
 * every page by copying the file rather than painting it again. printSheetPages takes the paper
 * size and orientation from the PDF's first page before it paints the pages.
 */
#include "spreadsheet/windows/SheetPreview.h"
#include "spreadsheet/windows/SheetWindowTexts.h"

#include "common/Error.h"
#include "common/OutputFile.h"
#include "spreadsheet/SheetPages.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include <QDir>
#include <QFileInfo>
#include <QPdfDocument>
#include <QPrinter>
#include <QPrinterInfo>

namespace pelmora {

SheetPreviewWindow::SheetPreviewWindow(const QString &pdfPath, const QString &title, QWidget *parent)
    : TBaseLRep(parent)
{
    setWindowTitle(title);
    auto report = std::make_unique<SheetPagesReport>(pdfPath, title);
    // Taken before the move, since afterwards the base owns the report.
    m_pages = report.get();
    setReport(std::move(report));
    // The cap applies to the running sum of the declared uncompressed sizes of the non-folder
    // entries, checked before each part's buffer is allocated, so a part that pushes the sum past
    // 268435456 bytes is never read.
    setPreviewOnShow(true);
}

int SheetPreviewWindow::writeReportPdf(const QString &fileName, const PageRange &range)
{
    const int pages = m_pages->pageCount();
    // A first page at or below 1 and a last page at or below 0 or at or past the end mean every
    // page; with 5 pages, 1 to 0 is whole, while 2 to 5 goes to the base.
    const bool whole = range.first <= 1 && (range.last <= 0 || range.last >= pages);
    if (!whole)
        return TBaseLRep::writeReportPdf(fileName, range);
    // Saving onto the preview's own PDF leaves that file as it is.
    if (QFileInfo(fileName) == QFileInfo(m_pages->pdfPath()))
        return pages;
    OutputFile::copyWhole(m_pages->pdfPath(), fileName);
    return pages;
}

void showSheetPreview(QWidget *parent, const QString &pdfPath, const QString &title)
{
    SheetPreviewWindow window(pdfPath, title, parent);
    window.exec();
}

int printSheetPages(const QString &pdfPath, const QString &title, QPrinter *printer)
{
    QPrinter fallback(QPrinter::HighResolution);
    QPrinter &target = printer ? *printer : fallback;
    const bool toFile = target.outputFormat() == QPrinter::PdfFormat && !target.outputFileName().isEmpty();
    if (!toFile && QPrinterInfo::availablePrinters().isEmpty())
        throw Error(QString::fromUtf8(sheetWindowTexts::NoPrinter));
    // The paper follows the form: its first page gives the size and says
    // portrait or landscape, so the pages go out at their own size, not
    // fitted to whatever paper the printer had before.
    const std::unique_ptr<QPdfDocument> pdf = openPdf(pdfPath);
    const QSizeF first = pdf->pagePointSize(0);
    // A first page of 842 by 595 points is landscape: the paper is set to 595 by 842 and turned.
    const bool landscape = first.width() > first.height();
    target.setDocName(title);
    target.setFullPage(true);
    target.setPageSize(QPageSize(landscape ? first.transposed() : first, QPageSize::Point));
    target.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    return paintPdfPages(pdfPath, target);
}

} // namespace pelmora
