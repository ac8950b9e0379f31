/*
 * Shows a report made from the pupil selection: it takes ownership, names the window and previews
 * on first show.
 */
#include "reports/windows/SelectionReportWindow.h"

#include "reports/engine/Report.h"

namespace pelmora {

SelectionReportWindow::SelectionReportWindow(const QString &name, std::unique_ptr<Report> report, QWidget *parent)
    : TBaseLRep(parent)
{
    setObjectName(name);
    setReport(std::move(report));
    setPreviewOnShow(true);
}

} // namespace pelmora
