/*
 * Launchers that check or ask something before a catalog form opens. The district form needs
 * districts and takes its variant from walkingGroups. The walking-group form needs groups and asks
 * whether to use the current or the next year. The completion form first lets the user number the
 * diplomas from a typed start. The first two return without a report when their check fails or the
 * dialog is not accepted. The completion form opens in every case.
 */
#include "reports/windows/SchoolFormLaunchers.h"

#include "data/safety/BulkStep.h"
#include "reports/district/DistrictQueries.h"
#include "reports/district/DistrictTexts.h"
#include "reports/walking/WalkingQueries.h"
#include "reports/walking/WalkingTexts.h"
#include "reports/windows/ReportWindow.h"
#include "reports/windows/SchoolFormLaunchersTexts.h"
#include "reports/windows/TDlg_Select_Toukou.h"
#include "reports/windows/TFormNumInput.h"
#include "reports/windows/TFormNumInputTexts.h"
#include "widgets/Prompts.h"
#include "windows/AppContext.h"
#include "windows/LaunchWindow.h"
#include "yearend/DiplomaNumbering.h"

namespace pelmora {

void Btn_TikumeiboClick(AppContext &context, bool walkingGroups)
{
    if (!districtQueries::hasDistricts(*context.session)) {
        inform(context.mainWindow, districtTexts::NoDistricts);
        return;
    }
    launchReport(context, QStringLiteral("district"),
                 {{QStringLiteral("--variant"), walkingGroups ? QStringLiteral("group") : QStringLiteral("address")}});
}

void Btn_ToukouhanClick(AppContext &context)
{
    if (!walkingQueries::hasGroups(*context.session)) {
        inform(context.mainWindow, walkingTexts::NoGroups);
        return;
    }
    bool nextYear = false;
    // Any result other than QDialog::Accepted opens no report. nextYear is read from the dialog in
    // the third callback, so it stays false when that callback isn't reached.
    const int answer = launchWindow<TDlg_Select_Toukou>(
        [&] { return new TDlg_Select_Toukou(context.mainWindow); }, [](TDlg_Select_Toukou &) {},
        [&](TDlg_Select_Toukou &dialog, int) { nextYear = dialog.nextYear(); });
    if (answer != QDialog::Accepted)
        return;
    launchReport(context, QStringLiteral("walking"),
                 {{QStringLiteral("--mode"), nextYear ? QStringLiteral("next") : QStringLiteral("current")}});
}

void Btn_Prt_ZenkateiClick(AppContext &context)
{
    int start = 0;
    launchWindow<TFormNumInput>(
        [&] { return new TFormNumInput(context.mainWindow, DiplomaNumbering::MaxStart); },
        [](TFormNumInput &dialog) {
            dialog.setTexts(numInputTexts::DiplomaCaption, numInputTexts::DiplomaPrompt, numInputTexts::DiplomaUnit);
        },
        [&](TFormNumInput &dialog, int result) { start = result == QDialog::Accepted ? dialog.value() : 0; });
    if (start != 0) {
        // guard lives through the numbering and the status line, which shows its backupNote.
        const BulkStep guard(*context.session, BulkStepKind::DiplomaNumbers);
        const QList<DiplomaRange> ranges = DiplomaNumbering(*context.session).run(context.school.topGrade(), start);
        // The notice spans the first number of the first range to the last number of the last
        // range: ranges 1–30 and 31–58 read 1 to 58. Nothing is shown when no range was set or
        // there is no status callback.
        if (!ranges.isEmpty() && context.showStatus)
            context.showStatus(QString(schoolFormTexts::DiplomaNumbered)
                                   .arg(QString::number(ranges.first().first), QString::number(ranges.last().last),
                                        guard.backupNote()));
    }
    // Also after キャンセル: the notice shows the numbers as they stand.
    launchReport(context, QStringLiteral("completion"));
}

} // namespace pelmora
