#pragma once

#include "reports/windows/TBaseLRep.h"

#include <QHash>
#include <QString>

namespace pelmora {

struct AppContext;
struct ReportKind;
struct ReportRequest;

// The window of a printed form ("児童生徒名簿" is TLRMeibo1, "児童生徒数集計"
// TLRstudentsum): its report is built by the catalog, as pelmora-cli report
// builds it, and previews as soon as the window is shown. The catalog row
// gives the window's name and whether it stays on top.
class ReportWindow : public TBaseLRep
{
    Q_OBJECT
public:
    ReportWindow(const ReportKind &kind, const ReportRequest &request, QWidget *parent = nullptr);
};

// A launcher's one line: opens the form `name` of the catalog modally, by
// the launch pattern, over the main window's data and school; `options` are
// the form's own ("--date" → "2026-04-01").
void launchReport(AppContext &context, const QString &name, const QHash<QString, QString> &options = {});

} // namespace pelmora
