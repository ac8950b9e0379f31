/*
 * Registers the Btn_Class_Edit command, which opens the class-editing window over the connected
 * data session and hands it the application context.
 */
#include "classwork/windows/ClassworkCommands.h"
#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "classwork/windows/TFormEditClass.h"
#include "classwork/windows/TFormEditClassTexts.h"
#include "common/Error.h"

namespace pelmora {

void registerClassworkCommands()
{
    registerCommand(QStringLiteral("Btn_Class_Edit"), [](AppContext &context) {
        // With no session it throws a connection error and opens nothing.
        if (!context.session)
            throw Error(QString::fromUtf8(editClassTexts::NotConnected), Error::Kind::Connection);
        DataSession &session = *context.session;
        // The window is built in a factory handed to launchWindow, with the main window as its
        // parent.
        launchWindow<TFormEditClass>([&] {
            auto *window = new TFormEditClass(session, context.mainWindow);
            window->setAppContext(&context);
            return window;
        });
    });
}

} // namespace pelmora
