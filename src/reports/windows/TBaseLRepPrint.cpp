// The report window's output: printing with the "Now Printing..." box, the
// printer settings, and the PDF file that stands in for paper.
#include "reports/windows/TBaseLRep.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/windows/PrintingBox.h"
#include "reports/windows/ReportWindowTexts.h"
#include "widgets/WaitCursor.h"
#include "widgets/PlainMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStandardPaths>

#include <optional>

namespace pelmora {

namespace {

// A printer to send pages to: an installed one, or a file chosen for it.
// (With no printer installed, a printer object writes PDF to no file.)
bool canPrintTo(const QPrinter &printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return !printer.outputFileName().isEmpty();
    return !QPrinterInfo::availablePrinters().isEmpty();
}

} // namespace

void TBaseLRep::ActPrintExecute()
{
    std::optional<WaitCursor> wait(std::in_place);
    // A range box being edited gives its value first.
    if (!commitRangeBoxes())
        return;
    if (!canPrintTo(*m_printer)) {
        wait.reset();
        offerPdfInstead();
        return;
    }
    m_printingBox->showNow();
    guarded([this] { printJob(); });
    m_printingBox->hide();
    updateActions();
}

void TBaseLRep::printJob()
{
    if (!ActPrintPrepareExecute())
        return;
    m_printer->setDocName(m_report->page().setup().title);
    // Keeps the printing box painted between pages; the user waits.
    const int pages = m_document->runJob(*m_printer, m_report->page().setup().printRange,
                                         [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    if (pages == 0)
        throw Error(engineTexts::NothingToPrint); // the range starts after the last page
    tell(QString(reportWindowTexts::Printed).arg(pages));
}

void TBaseLRep::offerPdfInstead()
{
    const auto answer = showMessageBox(this, QMessageBox::Question, windowTitle(), reportWindowTexts::NoPrinterOfferPdf,
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
        ActSavePdfExecute();
}

void TBaseLRep::printerSettingsClick()
{
    if (!canPrintTo(*m_printer)) {
        refuse(reportWindowTexts::NoPrinter);
        return;
    }
    // The driver's own settings; paper and orientation stay the report's.
    QPrintDialog dialog(m_printer.get(), this);
    dialog.setWindowTitle(reportWindowTexts::PrinterSettings);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintCollateCopies);
    dialog.exec();
}

void TBaseLRep::ActSavePdfExecute()
{
    if (!m_report || !commitRangeBoxes())
        return;
    const PageRange range = m_report->page().setup().printRange;
    PageRange chosen;
    if (range.first > 0 || range.last > 0) {
        const QString from = range.first > 0 ? QString::number(range.first) : QString();
        const QString to = range.last > 0 ? QString::number(range.last) : QString();
        PlainMessageBox ask(QMessageBox::Question, windowTitle(),
                            QString(reportWindowTexts::SavePdfRangeQuestion).arg(from, to), QMessageBox::Cancel, this);
        QPushButton *rangeOnly = ask.addButton(reportWindowTexts::RangeOnly, QMessageBox::AcceptRole);
        QPushButton *all = ask.addButton(reportWindowTexts::AllPages, QMessageBox::AcceptRole);
        ask.setDefaultButton(rangeOnly);
        ask.exec();
        if (ask.clickedButton() == rangeOnly)
            chosen = range;
        else if (ask.clickedButton() != all)
            return;
    }
    // Said before a file is asked for: a range past the last page has
    // nothing to save.
    if (chosen.first > 0 && m_report->master()) {
        const int pages = pageTotal();
        updateActions();
        if (chosen.first > pages) {
            refuse(QString(reportWindowTexts::RangePastTheEnd).arg(QString::number(pages), QString::number(chosen.first)));
            return;
        }
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString file = QFileDialog::getSaveFileName(this, reportWindowTexts::SavePdf,
                                                QDir(folder).filePath(m_report->page().setup().title + QStringLiteral(".pdf")),
                                                reportWindowTexts::PdfFilter);
    if (file.isEmpty())
        return;
    if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        file += QStringLiteral(".pdf");
    savePdf(file, chosen);
}

bool TBaseLRep::savePdf(const QString &fileName, const PageRange &range)
{
    if (!m_report || !m_report->master()) {
        refuse(reportWindowTexts::NoMasterDataSet);
        return false;
    }
    // The file is laid out from the first record; the views stored so far
    // stay to be looked at.
    stopPump();
    m_previewLive = false;
    bool saved = false;
    {
        const WaitCursor wait;
        guarded([&] {
            const int pages = writeReportPdf(fileName, range);
            tell(QString(reportWindowTexts::PdfSaved).arg(QString::number(pages), QDir::toNativeSeparators(fileName)));
            saved = true;
        });
    }
    updateActions();
    return saved;
}

int TBaseLRep::writeReportPdf(const QString &fileName, const PageRange &range)
{
    return writePdf(*m_report, fileName, range);
}

} // namespace pelmora
