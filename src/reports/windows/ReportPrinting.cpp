#include "reports/windows/ReportPrinting.h"
#include "reports/windows/ReportWindowTexts.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace pelmora {

namespace {

// The dialog's range boxes need a last page; the report's is known only
// once every page has been laid out, so "to the end" shows as this one.
constexpr int OpenEnd = 9999;

} // namespace

std::unique_ptr<QPrinter> makePrinter(const QString &name)
{
    if (name.isEmpty())
        return std::make_unique<QPrinter>(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (info.isNull()) {
        const QStringList installed = QPrinterInfo::availablePrinterNames();
        throw Error(QString::fromUtf8(reportWindowTexts::UnknownPrinter)
                        .arg(name, installed.isEmpty() ? QString::fromUtf8(reportWindowTexts::NoPrinterEntry)
                                                       : installed.join(QStringLiteral("、"))));
    }
    return std::make_unique<QPrinter>(info, QPrinter::HighResolution);
}

bool canPrintTo(const QPrinter &printer)
{
    // With no printer installed, a printer object writes PDF to no file.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

bool choosePrintJob(QWidget *parent, QPrinter &printer, PageRange &range)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies |
                      QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, OpenEnd);
    if (range.first > 0 || range.last > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(qMax(range.first, 1), range.last > 0 ? range.last : OpenEnd);
    } else {
        printer.setPrintRange(QPrinter::AllPages);
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        range.first = printer.fromPage() > 1 ? printer.fromPage() : 0;
        range.last = printer.toPage() >= OpenEnd ? 0 : printer.toPage();
    } else {
        range = PageRange{};
    }
    // The report sends only the pages of its range; the printer is not to
    // pick pages of its own from what it gets.
    printer.setPrintRange(QPrinter::AllPages);
    return true;
}

int printReport(ReportDocument &document, QPrinter &printer, const PageRange &range,
                const std::function<void()> &betweenPages)
{
    printer.setDocName(document.report().page().setup().title);
    // The job sets the form's paper and orientation with no margins: the
    // page engine draws from the paper's edge, at the form's own size.
    const int pages = document.runJob(printer, range, betweenPages);
    if (pages == 0)
        throw Error(engineTexts::NothingToPrint); // the range starts after the last page
    return pages;
}

} // namespace pelmora
