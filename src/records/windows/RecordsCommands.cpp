/*
 * Binds each record maintenance button name to a launcher that opens its window on the current
 * data session. Every launcher gets the session through sessionOf, which throws a connection Error
 * when there is none, and then opens its window through launchWindow. The staff and class
 * launchers also call the context's checkReady afterwards. The pupil search button opens the pupil
 * window set to search only.
 */
#include "records/windows/RecordsCommands.h"
#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "common/Error.h"
#include "records/windows/MasterGridEditors.h"
#include "records/windows/RecordsCommandsTexts.h"
#include "records/windows/TForm_Edit.h"
#include "records/windows/TForm_Parent.h"
#include "records/windows/TForm_PhotoImport.h"
#include "records/windows/TForm_Student.h"
#include "records/windows/TForm_Toukouhan.h"

namespace pelmora {

namespace {

DataSession &sessionOf(AppContext &context)
{
    // The throw comes before any window is built, so no window is created without a session.
    if (!context.session)
        throw Error(QString::fromUtf8(recordsCommandsTexts::NotConnected), Error::Kind::Connection);
    return *context.session;
}

// A window that takes the data session, opened by the launch pattern;
// `thenCheckReady`: the master data it edits decides whether the user menu opens.
template <typename Window>
Launcher opens(bool thenCheckReady = false)
{
    // The returned launcher looks the session up each time it runs, so it sees whatever session
    // the context holds at that moment.
    return [thenCheckReady](AppContext &context) {
        DataSession &session = sessionOf(context);
        // The window is built with the session and with the main window as its parent, only inside
        // the factory passed to launchWindow.
        launchWindow<Window>([&] { return new Window(session, context.mainWindow); });
        // checkReady may be unset in the context. It is called only for launchers made with true,
        // such as Btn_Staff_mst and Btn_Class_mst.
        if (thenCheckReady && context.checkReady)
            context.checkReady();
    };
}

} // namespace

void registerRecordsCommands()
{
    registerCommand(QStringLiteral("Btn_Staff_mst"), opens<TForm_Staff>(true));
    registerCommand(QStringLiteral("Btn_Class_mst"), opens<TForm_Class>(true));
    registerCommand(QStringLiteral("Btn_Address_mst"), opens<TForm_Address>());
    registerCommand(QStringLiteral("Btn_Tiku_mst"), opens<TForm_Tiku>());
    registerCommand(QStringLiteral("Btn_Seisou_mst"), opens<TForm_Seisou>());
    registerCommand(QStringLiteral("Btn_Seisou_yaku"), opens<TForm_Seisouyaku>());
    registerCommand(QStringLiteral("Btn_Club_mst"), opens<TForm_Club>());
    registerCommand(QStringLiteral("Btn_Toukou_mst"), opens<TForm_Toukouhan>());
    registerCommand(QStringLiteral("Btn_DataEdit"), opens<TForm_Edit>());
    registerCommand(QStringLiteral("Btn_Parents_mst"), opens<TForm_Parent>());
    registerCommand(QStringLiteral("Btn_Students_mst"), opens<TForm_Student>());
    registerCommand(QStringLiteral("Btn_PhotoImport"), opens<TForm_PhotoImport>());
    // The same window for looking up a pupil by name: nothing can be changed.
    registerCommand(QStringLiteral("Btn_St_search"), [](AppContext &context) {
        DataSession &session = sessionOf(context);
        // The second callback sets search-only on the window that is launched.
        launchWindow<TForm_Student>([&] { return new TForm_Student(session, context.mainWindow); },
                                    [](TForm_Student &w) { w.setSearchOnly(true); });
    });
}

} // namespace pelmora
