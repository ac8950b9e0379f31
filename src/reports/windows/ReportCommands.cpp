#include "reports/windows/ReportCommands.h"

#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "reports/windows/ReportWindow.h"
#include "reports/windows/TForm_InputDate.h"
#include "reports/windows/TForm_SelectStudents.h"

namespace pelmora {

namespace {

void Btn_Student_SumClick(AppContext &context)
{
    QDate referenceDate;
    const int answer = launchWindow<TForm_InputDate>([&] { return new TForm_InputDate(context.mainWindow); },
                                                     [](TForm_InputDate &) {},
                                                     [&](TForm_InputDate &dialog, int) { referenceDate = dialog.date(); });
    if (answer != QDialog::Accepted)
        return; // cancelled: nothing is printed
    launchReport(context, QStringLiteral("count"), {{QStringLiteral("--date"), referenceDate.toString(Qt::ISODate)}});
}

} // namespace

void registerReportCommands()
{
    // One line a form: its button opens the catalog's form of that name.
    registerCommand(QStringLiteral("Btn_Prt_Jidomeibo"), [](AppContext &c) { launchReport(c, QStringLiteral("roster")); });
    registerCommand(QStringLiteral("Btn_Student_Sum"), Btn_Student_SumClick);
    registerCommand(QStringLiteral("Btn_BusMeibo"),
                    [](AppContext &c) { launchPupilSelection(c, SelectionOpener::BusRoster); });
    registerCommand(QStringLiteral("Btn_NameLabel"),
                    [](AppContext &c) { launchPupilSelection(c, SelectionOpener::NameLabel); });
}

} // namespace pelmora
