/*
 * Registers the main window's report buttons by their names, each mapped to a callback that opens
 * a catalog form, a settings window or the pupil selection window.
 */
#include "reports/windows/ReportCommands.h"

#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "reports/windows/NameSheetLaunch.h"
#include "reports/windows/ReportWindow.h"
#include "reports/windows/SchoolFormLaunchers.h"
#include "reports/windows/TForm_InputDate.h"
#include "reports/windows/TForm_SelectStudents.h"

namespace pelmora {

namespace {

// The count report first asks for a reference date; only an accepted dialog opens the report, with
// the date passed as --date in ISO form, yyyy-MM-dd.
void Btn_Student_SumClick(AppContext &context)
{
    QDate referenceDate;
    // The setup callback does nothing; the result callback copies the dialog's date into
    // referenceDate.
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
    // Both district roster buttons share one handler, told apart by the flag.
    registerCommand(QStringLiteral("Btn_Tikumeibo"), [](AppContext &c) { Btn_TikumeiboClick(c, false); });
    registerCommand(QStringLiteral("Btn_Tikumeibo2"), [](AppContext &c) { Btn_TikumeiboClick(c, true); });
    registerCommand(QStringLiteral("Btn_Toukouhan"), Btn_ToukouhanClick);
    registerCommand(QStringLiteral("Btn_Prt_Zenkatei"), Btn_Prt_ZenkateiClick);
    registerCommand(QStringLiteral("Btn_PTAmeibo"), [](AppContext &c) { launchReport(c, QStringLiteral("pta")); });
    registerCommand(QStringLiteral("Btn_Prt_Sotudai"), [](AppContext &c) { launchReport(c, QStringLiteral("graduates")); });
    // Opened without a class, so the name sheet covers every class.
    registerCommand(QStringLiteral("Btn_Meihyou"), [](AppContext &c) { launchNameSheet(c); });
    registerCommand(QStringLiteral("Btn_Photo"), [](AppContext &c) { launchReport(c, QStringLiteral("photos")); });
    // The bus roster and the name labels both open the pupil selection window; the opener tells it
    // which of the two to produce.
    registerCommand(QStringLiteral("Btn_BusMeibo"),
                    [](AppContext &c) { launchPupilSelection(c, SelectionOpener::BusRoster); });
    registerCommand(QStringLiteral("Btn_NameLabel"),
                    [](AppContext &c) { launchPupilSelection(c, SelectionOpener::NameLabel); });
}

} // namespace pelmora
