#include "app/windows/ShellCommands.h"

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

// What the year-end steps ask before they change every pupil, and what they
// say when they are done.
namespace texts {

QString gradeAdvanceQuestion(int year)
{
    return QStringLiteral("学年更新（処理年度 %1年）\n\n"
                          "すべての児童生徒の学年を、入学年度から設定し直します。\n"
                          "%2より前に転出した児童生徒は、学級を外します。\n\n"
                          "実行しますか？")
        .arg(year)
        .arg(eraDateText(QDate(year, 4, 1)));
}

QString gradeAdvanceDone(const GradeAdvanceResult &r)
{
    return QStringLiteral("学年更新が終わりました（処理年度 %1年）。\n\n"
                          "児童生徒 %2件のうち %3件を変更しました。\n"
                          "そのうち転出により学級を外した児童生徒：%4件")
        .arg(r.year)
        .arg(r.pupils)
        .arg(r.changed)
        .arg(r.classesCleared);
}

QString siblingQuestion()
{
    return QStringLiteral("兄弟姉妹情報更新\n\n"
                          "すべての世帯について、児童生徒の出生順と兄弟姉妹の一覧を設定し直します。\n\n"
                          "実行しますか？");
}

QString siblingDone(const SiblingDetectionResult &r)
{
    return QStringLiteral("兄弟姉妹情報の更新が終わりました（1〜%1年）。\n\n"
                          "世帯 %2件（児童生徒のいる世帯 %3件）\n"
                          "児童生徒 %4件のうち %5件を変更しました。")
        .arg(r.topGrade)
        .arg(r.households)
        .arg(r.householdsWithPupils)
        .arg(r.pupils)
        .arg(r.changed);
}

} // namespace texts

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
    if (year <= 0 || !confirm(context.mainWindow, texts::gradeAdvanceQuestion(year)))
        return;
    GradeAdvanceResult result;
    QString backupNote;
    {
        StatusProgress status(context.showStatus);
        const auto clear = qScopeGuard([&status] { status.clear(); });
        const BulkStep guard(*context.session, BulkStepKind::GradeAdvance);
        backupNote = guard.backupNote();
        GradeAdvance advance(*context.session);
        advance.setProgress([&status](int count) { status.update(GradeAdvance::progressText(count)); });
        result = advance.run(year);
    }
    inform(context.mainWindow, texts::gradeAdvanceDone(result) + QStringLiteral("\n\n") + backupNote);
}

void ActBrothersSetExecute(AppContext &context)
{
    if (!confirm(context.mainWindow, texts::siblingQuestion()))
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
    inform(context.mainWindow, texts::siblingDone(result) + QStringLiteral("\n\n") + backupNote);
}

} // namespace

void registerShellCommands()
{
    registerCommand(QStringLiteral("Btn_School_mst"), ActSchoolInfoEditExecute);
    registerCommand(QStringLiteral("Btn_Gakunen_Set"), ActGakunenSetExecute);
    registerCommand(QStringLiteral("Btn_Brothers_Set"), ActBrothersSetExecute);
}

} // namespace pelmora
