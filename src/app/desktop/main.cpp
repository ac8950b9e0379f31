// pelmora: the desktop program. One copy per user session; the main window
// runs the start-up and every command.
#include "app/desktop/DesktopTexts.h"
#include "app/desktop/PelmoraApplication.h"
#include "app/settings/HomeOption.h"
#include "app/settings/ProgramFolder.h"
#include "app/startup/InterfaceSetup.h"
#include "app/startup/SingleInstance.h"
#include "windows/CommandRegistry.h"
#include "app/windows/TForm_main.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "reports/engine/ReportFonts.h"
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/WorkFolder.h"
#include "widgets/PlainMessageBox.h"

#include <cstdio>
#include <cstring>

using namespace pelmora;

namespace {

// Asked before the application exists, so it needs no display and touches
// no data.
bool asksVersion(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (asksVersion(argc, argv)) {
        std::fputs("pelmora " PELMORA_VERSION "\n", stdout);
        return 0;
    }
    installJapaneseLocale();   // before the application reads the system's locale
    PelmoraApplication app(argc, argv);
    installQtTranslations();
    installUiFonts();

    SingleInstance instance;
    if (!instance.tryLock()) {
        showMessageBox(nullptr, QMessageBox::Warning, desktopTexts::Caption, desktopTexts::AlreadyRunning);
        return 0;
    }

    installReportFonts();
    // Filled workbooks and pages that a killed run left go first.
    workFolder::removeLeftovers();

    try {
        const HomeOption options = takeHomeOption(app.arguments().mid(1));
        const ProgramFolder folder = ProgramFolder::locate(options.home);
        registerAllCommands();

        DataSession session;
        TForm_main mainWindow(folder.path(), folder.defaultDataPath(), session);
        // One engine, started for the first document, serves every later
        // one and ends with the program (before the window it reports to).
        SpreadsheetEngine &sheets = SpreadsheetEngine::instance();
        sheets.setResident(true);
        sheets.setNotice([&mainWindow](const QString &text) {
            if (mainWindow.context().showStatus)
                mainWindow.context().showStatus(text);
        });
        const struct EndSheets
        {
            SpreadsheetEngine &engine;
            ~EndSheets()
            {
                engine.setNotice({});
                engine.endResident();
            }
        } endSheets{sheets};
        mainWindow.show();
        if (!mainWindow.FormShow())
            return 0;
        return app.exec();
    } catch (const Error &e) {
        PelmoraApplication::showErrorBox(e.message());
        return 1;
    }
}
