#include "app/windows/ShellCommands.h"

#include "app/windows/CommandRegistry.h"
#include "app/windows/LaunchWindow.h"
#include "app/windows/StatusProgress.h"
#include "app/windows/TForm_Input.h"
#include "app/windows/TForm_Schoolinfo.h"
#include "yearend/GradeAdvance.h"
#include "yearend/SiblingDetection.h"

#include <QScopeGuard>

namespace pelmora {

namespace {

void ActSchoolInfoEditExecute(AppContext &context)
{
    launchWindow<TForm_Schoolinfo>([&] { return new TForm_Schoolinfo(*context.session, context.mainWindow); });
    // The kind decides the grade range of every command from now on.
    context.school.GetSchoolInfo(*context.session);
    if (context.checkReady)
        context.checkReady();
}

void ActGakunenSetExecute(AppContext &context)
{
    const int year = TForm_Input::askProcessingYear(context.mainWindow);
    if (year <= 0)
        return;
    StatusProgress status(context.showStatus);
    const auto clear = qScopeGuard([&status] { status.clear(); });
    GradeAdvance advance(*context.session);
    advance.setProgress([&status](int count) { status.update(GradeAdvance::progressText(count)); });
    advance.run(year);
}

void ActBrothersSetExecute(AppContext &context)
{
    StatusProgress status(context.showStatus);
    const auto clear = qScopeGuard([&status] { status.clear(); });
    SiblingDetection detection(*context.session);
    detection.setProgress(
        [&status](const SiblingProgress &progress) { status.update(SiblingDetection::progressText(progress)); });
    detection.run();
}

} // namespace

void registerShellCommands()
{
    registerCommand(QStringLiteral("Btn_School_mst"), ActSchoolInfoEditExecute);
    registerCommand(QStringLiteral("Btn_Gakunen_Set"), ActGakunenSetExecute);
    registerCommand(QStringLiteral("Btn_Brothers_Set"), ActBrothersSetExecute);
}

} // namespace pelmora
