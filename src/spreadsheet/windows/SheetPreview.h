#pragma once

#include "reports/windows/TBaseLRep.h"

#include <QString>

class QPrinter;

namespace pelmora {

class SheetPagesReport;

// The report window over the PDF the spreadsheet engine rendered from a
// filled template: the same preview, pages, print range, printer choice and
// PDF保存 as every printed form. PDF保存 of all pages copies the engine's
// file as it is; a print range is laid out again from the pictures.
class SheetPreviewWindow : public TBaseLRep
{
    Q_OBJECT
public:
    // Throws pelmora::Error when the PDF cannot be read.
    SheetPreviewWindow(const QString &pdfPath, const QString &title, QWidget *parent = nullptr);

protected:
    int writeReportPdf(const QString &fileName, const PageRange &range) override;

private:
    SheetPagesReport *m_pages = nullptr;
};

// Shows the pages of `pdfPath` modally until the user closes the window.
void showSheetPreview(QWidget *parent, const QString &pdfPath, const QString &title);

// Sends every page of `pdfPath` straight to `printer` (no dialog; the
// system's default printer when none is given). Returns the pages sent;
// throws pelmora::Error when no printer is installed or the printer
// refuses.
int printSheetPages(const QString &pdfPath, const QString &title, QPrinter *printer = nullptr);

} // namespace pelmora
