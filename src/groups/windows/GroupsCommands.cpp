/*
 * Registers the group commands by name. Every window launcher does nothing without a session;
 * otherwise it opens its window through launchWindow with the session and the main window as
 * parent. The cleaning report and the club member print go through launchReport.
 */
#include "groups/windows/GroupsCommands.h"
#include "groups/windows/ClassGroupWindow.h"
#include "groups/windows/TFormClubMemberList.h"
#include "groups/windows/TForm_NewClass.h"
#include "groups/windows/TForm_seisouch.h"

#include "common/Error.h"
#include "reports/windows/ReportWindow.h"
#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"

namespace pelmora {

namespace {

// Makes a launcher for any window whose constructor takes the session and a parent widget.
template <typename Window>
Launcher opens()
{
    return [](AppContext &context) {
        if (!context.session)
            return;
        launchWindow<Window>([&] { return new Window(*context.session, context.mainWindow); });
    };
}

void Btn_ClubMemberListClick(AppContext &context)
{
    if (!context.session)
        return;
    // The member list gets a print callback that launches the "club" report with --club set to the
    // club id.
    launchWindow<TFormClubMemberList>([&] {
        return new TFormClubMemberList(
            *context.session, context.school,
            [&context](int clubId) {
                launchReport(context, QStringLiteral("club"), {{QStringLiteral("--club"), QString::number(clubId)}});
            },
            context.mainWindow);
    });
}

} // namespace

void registerGroupsCommands()
{
    registerCommand(QStringLiteral("Btn_NewClass_Input"), opens<TForm_NewClass>());
    registerCommand(QStringLiteral("Btn_Class_Seisouhan"), opens<TForm_Seisouhan>());
    registerCommand(QStringLiteral("Btn_ChangeSeisou"), opens<TForm_seisouch>());
    // Printing the cleaning groups opens the report directly, with no window, and checks no
    // session here.
    registerCommand(QStringLiteral("Btn_Prt_Seisouhan"), [](AppContext &c) { launchReport(c, QStringLiteral("cleaning")); });
    registerCommand(QStringLiteral("Btn_ClubEdit"), opens<TForm_ClubSet>());
    registerCommand(QStringLiteral("Btn_ClubMemberList"), Btn_ClubMemberListClick);
}

} // namespace pelmora
