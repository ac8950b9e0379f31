/*
 * Registers the shell's own commands under their button names, each as a function that takes the
 * AppContext. The school information command opens its window, then reloads the school data and
 * runs the readiness check. The two year-end commands follow one pattern: they ask first, then run
 * the step inside a block that holds a status line, a BulkStep guard and the worker. They report
 * the counts and the guard's backup note only once that block has closed.
 */
#include "app/windows/ShellCommands.h"

#include "app/windows/ShellCommandsTexts.h"
#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "windows/StatusProgress.h"
#include "app/windows/TForm_Input.h"
#include "app/windows/TForm_Schoolinfo.h"
#include "data/era/EraFormat.h"
#include "data/safety/BulkStep.h"
#include "widgets/Prompts.h"
#include "yearend/GradeAdvance.h"
#include "yearend/SiblingDetection.h"

#include <QDate>
#include <QScopeGuard>

namespace pelmora {

namespace {

void ActSchoolInfoEditExecute(AppContext &context)
{
    launchWindow<TForm_Schoolinfo>([&] { return new TForm_Schoolinfo(*context.session, context.mainWindow); });
    // The kind decides the grade range of every command from now on.
    context.school.GetSchoolInfo(*context.session);
    // checkReady is optional and runs only when the context has one.
    if (context.checkReady)
        context.checkReady();
}

void ActGakunenSetExecute(AppContext &context)
{
    // A year of zero or less ends the command before any question is asked. Otherwise the question
    // names the year and its 1 April; for example, 2024 gives QDate(2024, 4, 1) for %2.
    const int year = TForm_Input::askProcessingYear(context.mainWindow);
    if (year <= 0
        || !confirm(context.mainWindow, QString(shellTexts::GradeAdvanceQuestion)
                                            .arg(QString::number(year), eraDateText(QDate(year, 4, 1)))))
        return;
    GradeAdvanceResult result;
    QString backupNote;
    {
        StatusProgress status(context.showStatus);
        // Locals are destroyed in reverse order, so the worker and then the BulkStep go first and
        // the status line is cleared last, even when run throws.
        const auto clear = qScopeGuard([&status] { status.clear(); });
        const BulkStep guard(*context.session, BulkStepKind::GradeAdvance);
        // The note is copied out while the guard still lives, because the message box below opens
        // only after the block ends.
        backupNote = guard.backupNote();
        GradeAdvance advance(*context.session);
        advance.setProgress([&status](int count) { status.update(GradeAdvance::progressText(count)); });
        result = advance.run(year);
    }
    inform(context.mainWindow,
           QString(shellTexts::GradeAdvanceDone)
               .arg(QString::number(result.year), QString::number(result.pupils), QString::number(result.changed),
                    QString::number(result.classesCleared))
               + QStringLiteral("\n\n") + backupNote);
}

void ActBrothersSetExecute(AppContext &context)
{
    if (!confirm(context.mainWindow, shellTexts::SiblingQuestion))
        return;
    SiblingDetectionResult result;
    QString backupNote;
    {
        StatusProgress status(context.showStatus);
        const auto clear = qScopeGuard([&status] { status.clear(); });
        const BulkStep guard(*context.session, BulkStepKind::Siblings);
        backupNote = guard.backupNote();
        SiblingDetection detection(*context.session);
        detection.setProgress(
            [&status](const SiblingProgress &progress) { status.update(SiblingDetection::progressText(progress)); });
        result = detection.run();
    }
    inform(context.mainWindow,
           QString(shellTexts::SiblingDone)
               .arg(QString::number(result.topGrade), QString::number(result.households),
                    QString::number(result.householdsWithPupils), QString::number(result.pupils),
                    QString::number(result.changed))
               + QStringLiteral("\n\n") + backupNote);
}

} // namespace

void registerShellCommands()
{
    registerCommand(QStringLiteral("Btn_School_mst"), ActSchoolInfoEditExecute);
    registerCommand(QStringLiteral("Btn_Gakunen_Set"), ActGakunenSetExecute);
    registerCommand(QStringLiteral("Btn_Brothers_Set"), ActBrothersSetExecute);
}

} // namespace pelmora
