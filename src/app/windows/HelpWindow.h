#pragma once

#include <QWidget>

class QTextBrowser;

namespace pelmora {

// The bundled Japanese manual, opened at a help context: 1002 is the main
// window's page, 1001 the page about the help itself. One window, owned by
// the main window, so it closes with it.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MainWindowContext = 1002;
    static constexpr int HelpCommandContext = 1001;

    explicit HelpWindow(QWidget *owner);

    void showContext(int context);
    QTextBrowser *browser() const { return m_browser; }

    static QString anchorFor(int context);

private:
    QTextBrowser *m_browser;
};

} // namespace pelmora
