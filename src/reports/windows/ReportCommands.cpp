#include "reports/windows/ReportCommands.h"

#include "app/windows/CommandRegistry.h"
#include "app/windows/LaunchWindow.h"
#include "reports/windows/TForm_InputDate.h"
#include "reports/windows/TLRMeibo1.h"
#include "reports/windows/TLRstudentsum.h"

namespace pelmora {

namespace {

void Btn_Prt_JidomeiboClick(AppContext &context)
{
    launchWindow<TLRMeibo1>([&] { return new TLRMeibo1(*context.session, context.school, context.mainWindow); });
}

void Btn_Student_SumClick(AppContext &context)
{
    QDate referenceDate;
    const int answer = launchWindow<TForm_InputDate>([&] { return new TForm_InputDate(context.mainWindow); },
                                                     [](TForm_InputDate &) {},
                                                     [&](TForm_InputDate &dialog, int) { referenceDate = dialog.date(); });
    if (answer != QDialog::Accepted)
        return; // cancelled: nothing is printed
    launchWindow<TLRstudentsum>(
        [&] { return new TLRstudentsum(*context.session, context.school, referenceDate, context.mainWindow); });
}

} // namespace

void registerReportCommands()
{
    registerCommand(QStringLiteral("Btn_Prt_Jidomeibo"), Btn_Prt_JidomeiboClick);
    registerCommand(QStringLiteral("Btn_Student_Sum"), Btn_Student_SumClick);
}

} // namespace pelmora
