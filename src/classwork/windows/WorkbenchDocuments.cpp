#include "classwork/windows/WorkbenchDocuments.h"

#include "classwork/documents/NavigationPupilCursor.h"
#include "classwork/documents/TemplateSheetTarget.h"
#include "common/Error.h"
#include "spreadsheet/windows/SheetPreview.h"
#include "windows/AppContext.h"
#include "widgets/Prompts.h"
#include "widgets/WaitCursor.h"

#include <QPrinter>

#include <memory>

namespace pelmora {

namespace {

class BoxDialog : public documents::RunDialog
{
public:
    explicit BoxDialog(QWidget *window) : m_window(window) {}
    void inform(const QString &text) override
    {
        const UserTurnCursor turn;
        pelmora::inform(m_window, text);
    }
    bool ask(const QString &question) override
    {
        const UserTurnCursor turn;
        return confirm(m_window, question);
    }

private:
    QWidget *m_window;
};

} // namespace

void runWorkbenchDocument(QWidget *window, AppContext &context, NavigationTarget &pupils,
                          const std::function<QVariant()> &currentPupil, SheetDocument document,
                          documents::DocumentMode mode, const QString &title)
{
    if (!context.session)
        return;
    // The later pupils of a whole list go to the printer chosen in the
    // first one's preview.
    auto chosenPrinter = std::make_shared<QString>();
    documents::TemplateSheetTarget::Output output{
        .preview =
            [window, title, chosenPrinter](const QString &pdf) {
                const UserTurnCursor turn;
                SheetPreviewWindow preview(pdf, title, window);
                preview.exec();
                *chosenPrinter = preview.printer().printerName();
            },
        .print =
            [title, chosenPrinter](const QString &pdf) {
                QPrinter printer(QPrinter::HighResolution);
                if (!chosenPrinter->isEmpty())
                    printer.setPrinterName(*chosenPrinter);
                printSheetPages(pdf, title, &printer);
            },
    };
    documents::TemplateSheetTarget sheet(*context.session, context.school, document, context.programFolder,
                                         currentPupil, output);
    documents::NavigationPupilCursor cursor(pupils);
    BoxDialog dialog(window);
    try {
        // The engine takes seconds to render a sheet.
        const WaitCursor wait;
        documents::runDocument(document, mode, cursor, sheet, dialog);
    } catch (const Error &e) {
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
    try {
        const WaitCursor wait;
        return documents::runWholeListToPdf(document, cursor, sheet);
    } catch (const Error &e) {
        warn(window, e.message());
    }
    return 0;
}

} // namespace pelmora
