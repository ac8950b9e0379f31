/*
 * Desktop application object: it names the program and turns an exception escaping an event
 * handler into an error box, so the program keeps running instead of ending.
 */
#include "app/desktop/PelmoraApplication.h"

#include "app/desktop/DesktopTexts.h"

#include "common/Error.h"
#include "widgets/PlainMessageBox.h"

namespace pelmora {

PelmoraApplication::PelmoraApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    // No display name: the window system would append it to every window
    // title ("学級マスタ — Pelmora").
    setApplicationName(QStringLiteral("Pelmora"));
#ifdef PELMORA_VERSION
    setApplicationVersion(QStringLiteral(PELMORA_VERSION));
#endif
}

void PelmoraApplication::showErrorBox(const QString &message)
{
    // A modal dialog, when one is open, becomes the box's parent so the box shows above it.
    showMessageBox(activeModalWidget() ? activeModalWidget() : activeWindow(), QMessageBox::Critical,
                   desktopTexts::Caption, message);
}

bool PelmoraApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const Error &e) {
        // The flag blocks a second box while the first one's event loop runs and another handler
        // throws.
        if (!m_showingError) {
            m_showingError = true;
            showErrorBox(e.message());
            m_showingError = false;
        }
    } catch (const std::exception &e) {
        if (!m_showingError) {
            m_showingError = true;
            showErrorBox(QString::fromLocal8Bit(e.what()));
            m_showingError = false;
        }
    }
    // After an error the event counts as not handled.
    return false;
}

} // namespace pelmora
