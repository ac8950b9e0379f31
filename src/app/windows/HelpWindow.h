#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;
class QUrl;

namespace pelmora {

// The Japanese user manual, opened at a help context: 1002 is the main
// window's page, 1001 the page about the help itself. One window, owned by
// the main window, so it closes with it. The manual's pages are read from
// the first folder that holds them (manualLocation), or from `folder`.
class HelpWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int MainWindowContext = 1002;
    static constexpr int HelpCommandContext = 1001;

    explicit HelpWindow(QWidget *owner, const QString &folder = {});

    void showContext(int context);
    QTextBrowser *browser() const { return m_browser; }
    // Empty when no manual was found; the window then says where it looked.
    QString manualFolder() const { return m_folder; }

    // The page and anchor of a context, relative to the manual's folder.
    static QString pageFor(int context);

private:
    void openInBrowser();

    QTextBrowser *m_browser;
    QString m_folder;
    QStringList m_searched;
};

} // namespace pelmora
