#include "reports/windows/ReportCommands.h"

#include "app/windows/CommandRegistry.h"
#include "reports/windows/TForm_InputDate.h"
#include "reports/windows/TLRMeibo1.h"
#include "reports/windows/TLRstudentsum.h"

#include <memory>

namespace pelmora {

namespace {

// Each window is created for its command and released when it closes,
// also when an error leaves it.
void Btn_Prt_JidomeiboClick(AppContext &context)
{
    const auto window = std::make_unique<TLRMeibo1>(*context.session, context.school, context.mainWindow);
    window->exec();
}

void Btn_Student_SumClick(AppContext &context)
{
    QDate referenceDate;
    {
        const auto ask = std::make_unique<TForm_InputDate>(context.mainWindow);
        if (ask->exec() != QDialog::Accepted)
            return; // cancelled: nothing is printed
        referenceDate = ask->date();
    }
    const auto window = std::make_unique<TLRstudentsum>(*context.session, context.school, referenceDate,
                                                        context.mainWindow);
    window->exec();
}

} // namespace

void registerReportCommands()
{
    registerCommand(QStringLiteral("Btn_Prt_Jidomeibo"), Btn_Prt_JidomeiboClick);
    registerCommand(QStringLiteral("Btn_Student_Sum"), Btn_Student_SumClick);
}

} // namespace pelmora
