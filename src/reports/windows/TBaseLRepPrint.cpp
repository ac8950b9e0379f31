// The report window's output: the print dialog, printing with the "Now
// Printing..." box, the printer settings, and the PDF file that stands in
// for paper.
#include "reports/windows/TBaseLRep.h"

#include "common/Error.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/windows/PrintingBox.h"
#include "reports/windows/PrintRangeBox.h"
#include "reports/windows/ReportPrinting.h"
#include "reports/windows/ReportWindowTexts.h"
#include "widgets/WaitCursor.h"
#include "widgets/PlainMessageBox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QActionGroup>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

#include <optional>

namespace pelmora {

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
    wait.reset();
    if (!choosePrinting())
        return;
    wait.emplace();
    m_printingBox->showNow();
    guarded([this] { printJob(); });
    m_printingBox->hide();
    updateActions();
}

void TBaseLRep::printJob()
{
    if (!ActPrintPrepareExecute())
        return;
    // Keeps the printing box painted between pages; the user waits.
    const int pages = printReport(*m_document, *m_printer, m_report->page().setup().printRange,
                                  [] { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    tell(QString(reportWindowTexts::Printed).arg(pages));
}

bool TBaseLRep::choosePrinting()
{
    if (!m_report)
        return true; // the prepare step says what is missing
    PageRange &range = m_report->page().setup().printRange;
    // A range that ends before it starts is said here: the dialog would
    // quietly make it one page.
    try {
        range.validate();
    } catch (const Error &e) {
        refuse(e.message());
        return false;
    }
    const bool chosen = choosePrintJob(this, *m_printer, range);
    checkCurrentPrinter();
    if (!chosen)
        return false;
    // The range boxes show the range the dialog sent.
    m_from->setText(range.first > 0 ? QString::number(range.first) : QString());
    m_to->setText(range.last > 0 ? QString::number(range.last) : QString());
    updateCounter();
    return true;
}

void TBaseLRep::checkCurrentPrinter()
{
    for (QAction *entry : m_printerGroup->actions())
        entry->setChecked(entry->text() == m_printer->printerName());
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
    checkCurrentPrinter();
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
