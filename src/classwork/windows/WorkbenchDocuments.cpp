/*
 * Runs the class workbench's spreadsheet documents: runWorkbenchDocument sends sheets through a
 * preview or the printer, and saveWorkbenchDocumentPdf collects a whole list into one PDF. Both
 * build a NavigationPupilCursor over the pupil list and a TemplateSheetTarget bound to the
 * session, school and program folder. They attach a DocumentProgressBox and call the documents run
 * functions under a WaitCursor. A cancel ends either one quietly, and an Error is shown as a
 * warning over the window.
 */
#include "classwork/windows/WorkbenchDocuments.h"

#include "classwork/documents/NavigationPupilCursor.h"
#include "classwork/documents/TemplateSheetTarget.h"
#include "classwork/windows/DocumentProgressBox.h"
#include "common/Error.h"
#include "spreadsheet/windows/SheetPreview.h"
#include "windows/AppContext.h"
#include "widgets/Prompts.h"
#include "widgets/WaitCursor.h"

#include <QPrinter>

#include <memory>

namespace pelmora {

namespace {

// Shows the run's messages and questions as modal boxes. Before each box it holds a UserTurnCursor
// and calls stepAside on the progress box, the same two steps the preview callback takes.
class BoxDialog : public documents::RunDialog
{
public:
    BoxDialog(QWidget *window, DocumentProgressBox &progress) : m_window(window), m_progress(progress) {}
    void inform(const QString &text) override
    {
        const UserTurnCursor turn;
        m_progress.stepAside();
        pelmora::inform(m_window, text);
    }
    bool ask(const QString &question) override
    {
        const UserTurnCursor turn;
        m_progress.stepAside();
        return confirm(m_window, question);
    }

private:
    QWidget *m_window;
    DocumentProgressBox &m_progress;
};

} // namespace

void runWorkbenchDocument(QWidget *window, AppContext &context, NavigationTarget &pupils,
                          const std::function<QVariant()> &currentPupil, SheetDocument document,
                          documents::DocumentMode mode, const QString &title)
{
    // Without an open session nothing is run and nothing is shown.
    if (!context.session)
        return;
    DocumentProgressBox progress(window);
    // The later pupils of a whole list go to the printer chosen in the
    // first one's preview, as many copies as were chosen there.
    struct Choice
    {
        QString printer;
        int copies = 1;
        bool collate = true;
    };
    // Held by shared_ptr so that the preview and print callbacks, each with its own copy, read and
    // write the same Choice.
    auto chosenPrinter = std::make_shared<Choice>();
    documents::TemplateSheetTarget::Output output{
        .preview =
            [window, title, chosenPrinter, &progress](const QString &pdf) {
                const UserTurnCursor turn;
                progress.stepAside();
                SheetPreviewWindow preview(pdf, title, window);
                preview.exec();
                // Read unconditionally after exec, so closing the preview still sets the choice
                // from its printer's state.
                const QPrinter &printer = preview.printer();
                *chosenPrinter = Choice{printer.printerName(), printer.copyCount(), printer.collateCopies()};
            },
        .print =
            [title, chosenPrinter](const QString &pdf) {
                QPrinter printer(QPrinter::HighResolution);
                // An empty name, as before any preview, leaves the QPrinter on its default
                // printer.
                if (!chosenPrinter->printer.isEmpty())
                    printer.setPrinterName(chosenPrinter->printer);
                printer.setCopyCount(chosenPrinter->copies);
                printer.setCollateCopies(chosenPrinter->collate);
                printSheetPages(pdf, title, &printer);
            },
    };
    documents::TemplateSheetTarget sheet(*context.session, context.school, document, context.programFolder,
                                         currentPupil, output);
    // The progress total is the list's pupil count for a whole-list run and 1 otherwise; a
    // 30-pupil class in WholeList mode shows n / 30.
    sheet.setProgress(&progress, mode == documents::DocumentMode::WholeList ? pupils.count() : 1);
    documents::NavigationPupilCursor cursor(pupils);
    BoxDialog dialog(window, progress);
    try {
        // The engine takes seconds to render a sheet.
        const WaitCursor wait;
        documents::runDocument(document, mode, cursor, sheet, dialog);
    } catch (const RunCancelled &) {
        // Stopped by the user: what was printed stays printed, nothing more.
    } catch (const Error &e) {
        progress.stepAside();
        warn(window, e.message());
    }
}

int saveWorkbenchDocumentPdf(QWidget *window, AppContext &context, NavigationTarget &pupils,
                             const std::function<QVariant()> &currentPupil, SheetDocument document,
                             const QString &pdfFile)
{
    if (!context.session)
        return 0;
    documents::NavigationPupilCursor cursor(pupils);
    documents::TemplateSheetTarget sheet(*context.session, context.school, document, context.programFolder,
                                         currentPupil, {});
    sheet.setKeptOutput(pdfFile);
    DocumentProgressBox progress(window);
    sheet.setProgress(&progress, pupils.count());
    try {
        const WaitCursor wait;
        return documents::runWholeListToPdf(document, cursor, sheet);
    } catch (const RunCancelled &) {
        // Stopped by the user: the file was not written.
    } catch (const Error &e) {
        progress.stepAside();
        warn(window, e.message());
    }
    return 0;
}

} // namespace pelmora
