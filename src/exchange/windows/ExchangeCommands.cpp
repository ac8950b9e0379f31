/*
 * Registers the main window's data exchange commands. Each command is a callback that takes the
 * application context, gets its database session and opens one exchange window through
 * launchWindow, with the main window as parent. sessionOf is the shared first step: every command
 * needs a connected session, so a missing one raises a connection Error before any window is
 * built.
 */
#include "exchange/windows/ExchangeCommands.h"

#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "common/Error.h"
#include "exchange/windows/TForm_Export.h"
#include "exchange/windows/TForm_Import.h"
#include "exchange/windows/TForm_KensinMeibo.h"
#include "exchange/windows/TForm_NameFileSave.h"

namespace pelmora {

namespace {

// Returns the context's session by reference, or throws an Error of kind Connection when none is
// set, so the commands never dereference an empty session.
DataSession &sessionOf(AppContext &context)
{
    if (!context.session)
        throw Error(QStringLiteral("データベースに接続されていません。"), Error::Kind::Connection);
    return *context.session;
}

} // namespace

void registerExchangeCommands()
{
    registerCommand(QStringLiteral("Btn_MJKData_Import"), [](AppContext &context) {
        DataSession &session = sessionOf(context);
        launchWindow<TForm_Import>([&] { return new TForm_Import(session, context.mainWindow); });
    });
    registerCommand(QStringLiteral("Btn_DataExport"), [](AppContext &context) {
        DataSession &session = sessionOf(context);
        // The top grade is read from the school here and passed as a plain int, so the export
        // window keeps this value rather than the school itself.
        const int topGrade = context.school.topGrade();
        launchWindow<TForm_Export>([&] { return new TForm_Export(session, topGrade, context.mainWindow); });
    });
    registerCommand(QStringLiteral("Btn_NameFileSave"), [](AppContext &context) {
        DataSession &session = sessionOf(context);
        const int topGrade = context.school.topGrade();
        launchWindow<TForm_NameFileSave>(
            [&] { return new TForm_NameFileSave(session, topGrade, context.mainWindow); });
    });
    registerCommand(QStringLiteral("Btn_MeiboExport"), [](AppContext &context) {
        DataSession &session = sessionOf(context);
        launchWindow<TForm_KensinMeibo>(
            [&] { return new TForm_KensinMeibo(session, context.school, context.mainWindow); });
    });
}

} // namespace pelmora
