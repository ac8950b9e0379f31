/*
 * Shows the user manual in a top-level window owned by the main window. The constructor settles
 * once which folder holds the manual, either the given one or the first found among
 * manualLocation's candidates beside the program. showContext turns a help context into a page of
 * that folder, or into a page naming the folders searched when none was found, then places the
 * window on first showing and brings it to the front. openInBrowser hands the current page to the
 * desktop's browser.
 */
#include "app/windows/HelpWindow.h"

#include "app/help/ManualLocation.h"
#include "app/windows/AppIcons.h"
#include "app/windows/HelpWindowTexts.h"
#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace pelmora {

HelpWindow::HelpWindow(QWidget *owner, const QString &folder)
    : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QString::fromUtf8(helpTexts::Caption));
    setWindowIcon(programIcon());
    // The folder is chosen once here; a manual installed later is found only by a new window.
    m_searched = folder.isEmpty() ? manualLocation::candidateFolders(QCoreApplication::applicationDirPath())
                                  : QStringList{folder};
    m_folder = manualLocation::findFolder(m_searched);

    // Links between the manual's pages stay here; a link out of the
    // manual (the README on the forge) goes to the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    auto *contents = new QPushButton(QString::fromUtf8(helpTexts::Contents), this);
    auto *back = new QPushButton(QString::fromUtf8(helpTexts::Back), this);
    auto *external = new QPushButton(QString::fromUtf8(helpTexts::OpenInBrowser), this);
    external->setObjectName(QStringLiteral("OpenInBrowser"));
    back->setEnabled(false);
    // Without a manual the contents and browser buttons stay disabled, but the window still opens
    // to tell where it looked.
    contents->setEnabled(!m_folder.isEmpty());
    external->setEnabled(!m_folder.isEmpty());
    connect(contents, &QPushButton::clicked, this, [this] { showContext(MainWindowContext); });
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    // The back button follows the browser's history, so it is enabled only while there is a page
    // to go back to.
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(external, &QPushButton::clicked, this, [this] { openInBrowser(); });

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addStretch(1);
    buttons->addWidget(external);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
    resize(760, 640);
}

QString HelpWindow::pageFor(int context)
{
    // Every context other than 1001 shows the top of index.html.
    return context == HelpCommandContext ? QStringLiteral("index.html#help") : QStringLiteral("index.html");
}

void HelpWindow::showContext(int context)
{
    if (m_folder.isEmpty()) {
        QString searched;
        for (const QString &folder : m_searched)
            searched += QStringLiteral("<p>　%1</p>").arg(QDir::toNativeSeparators(folder).toHtmlEscaped());
        m_browser->setHtml(QString::fromUtf8(helpTexts::NotFound).arg(searched));
    } else {
        // The trailing slash makes the folder URL a directory, so index.html#help resolves inside
        // the folder rather than beside it.
        m_browser->setSource(QUrl::fromLocalFile(QDir(m_folder).absolutePath() + u'/').resolved(QUrl(pageFor(context))));
    }
    // Placed only when not yet shown, so a window the user has moved stays where it is.
    if (!isVisible() && parentWidget()) {
        // Beside the main window's centre, not over its buttons.
        const QRect owner = parentWidget()->window()->frameGeometry();
        // For an owner frame centred at x 500, the default 760-pixel width gives a left edge of
        // 500 − 253 = 247, 40 pixels below the owner's top.
        move(owner.center().x() - width() / 3, owner.top() + 40);
    }
    show();
    raise();
    activateWindow();
}

void HelpWindow::openInBrowser()
{
    if (!QDesktopServices::openUrl(m_browser->source()))
        warn(this, QString::fromUtf8(helpTexts::NoBrowser));
}

} // namespace pelmora
