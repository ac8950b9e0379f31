/*
 * Opens a catalog form in its own window. launchReport looks the form up by name and packs the
 * session, school, options and program folder into a request. The window builds the report from
 * that request and takes its name, stay-on-top and single-page flags from the catalog row.
 */
#include "reports/windows/ReportWindow.h"

#include "windows/AppContext.h"
#include "windows/LaunchWindow.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/Report.h"

namespace pelmora {

ReportWindow::ReportWindow(const ReportKind &kind, const ReportRequest &request, QWidget *parent)
    : TBaseLRep(parent)
{
    setObjectName(kind.window.name);
    setWindowFlag(Qt::WindowStaysOnTopHint, kind.window.stayOnTop);
    setReport(kind.make(request));
    setPreviewOnShow(true);
    setSinglePage(kind.window.singlePage);
}

void launchReport(AppContext &context, const QString &name, const QHash<QString, QString> &options)
{
    const ReportKind &kind = reportKind(name);
    // The same request shape serves every catalog form; the options go to the form unchanged.
    const ReportRequest request{*context.session, context.school, options, context.programFolder};
    launchWindow<ReportWindow>([&] { return new ReportWindow(kind, request, context.mainWindow); });
}

} // namespace pelmora
