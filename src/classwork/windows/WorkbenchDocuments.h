#pragma once

#include "classwork/documents/DocumentCells.h"
#include "classwork/documents/DocumentRun.h"

#include <QString>
#include <QVariant>

#include <functional>

class QWidget;

namespace pelmora {

struct AppContext;
class NavigationTarget;

// Runs a spreadsheet document of the class workbench over its pupil list:
// the run's message and questions as boxes over `window`, the first (or
// only) sheet in the report window, later ones straight to the printer.
// While the engine works a progress box shows pupil n of N; its キャンセル
// ends the run quietly. Failures are told over the window; the list stays
// where the run left it.
void runWorkbenchDocument(QWidget *window, AppContext &context, NavigationTarget &pupils,
                          const std::function<QVariant()> &currentPupil, SheetDocument document,
                          documents::DocumentMode mode, const QString &title);

// The whole pupil list's sheets into one PDF file, written whole, without
// questions, with the progress box; returns how many pupils it holds (0
// after a failure, which is told over the window, or after キャンセル, when
// nothing was written).
int saveWorkbenchDocumentPdf(QWidget *window, AppContext &context, NavigationTarget &pupils,
                             const std::function<QVariant()> &currentPupil, SheetDocument document,
                             const QString &pdfFile);

} // namespace pelmora
