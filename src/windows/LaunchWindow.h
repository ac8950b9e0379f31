#pragma once

#include <QDialog>
#include <QPointer>
#include <QScopeGuard>

#include <utility>

namespace pelmora {

// The one window of a class that a command has open, if any.
template <typename Window>
QPointer<Window> &launchedWindow()
{
    static QPointer<Window> window;
    return window;
}

// Opens a window the way every command does: create it (with the main window
// as owner), set its parameters, show it modally, then release it and clear
// the reference, also when an error leaves the modal loop, so the next
// command starts afresh. A window that is already open (a command reached
// again from inside it) is brought to the front instead of a second copy.
// `finish` reads the window's results after it closed, before the release.
//
//   launchWindow<TForm_Staff>([&] { return new TForm_Staff(context, context.mainWindow); },
//                             [&](TForm_Staff &w) { w.setSomething(...); });
//
// Returns the dialog's result (QDialog::Accepted or Rejected).
template <typename Window, typename Create, typename Setup, typename Finish>
int launchWindow(Create &&create, Setup &&setup, Finish &&finish)
{
    QPointer<Window> &window = launchedWindow<Window>();
    if (window) {
        window->raise();
        window->activateWindow();
        return QDialog::Rejected;
    }
    window = std::forward<Create>(create)();
    const auto release = qScopeGuard([&window] {
        if (window) {
            window->hide();
            window->deleteLater();   // freed once its pending events are done
        }
        window.clear();
    });
    std::forward<Setup>(setup)(*window);
    const int result = window->exec();
    if (window)
        std::forward<Finish>(finish)(*window, result);
    return result;
}

template <typename Window, typename Create, typename Setup>
int launchWindow(Create &&create, Setup &&setup)
{
    return launchWindow<Window>(std::forward<Create>(create), std::forward<Setup>(setup), [](Window &, int) {});
}

template <typename Window, typename Create>
int launchWindow(Create &&create)
{
    return launchWindow<Window>(std::forward<Create>(create), [](Window &) {});
}

} // namespace pelmora
