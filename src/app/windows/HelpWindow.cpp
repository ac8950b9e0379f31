#include "app/windows/HelpWindow.h"

#include "app/windows/HelpWindowTexts.h"
#include "app/windows/AppIcons.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The manual is compiled into the windows library; a static library's
// resources are registered by hand, from outside any namespace.
static void registerHelpResource()
{
    Q_INIT_RESOURCE(help);
}

namespace pelmora {

namespace {
const QString Manual = QStringLiteral("qrc:/help/pelmora-help.html");
} // namespace

HelpWindow::HelpWindow(QWidget *owner) : QWidget(owner, Qt::Window), m_browser(new QTextBrowser(this))
{
    registerHelpResource();
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(helpTexts::Caption);
    setWindowIcon(programIcon());
    m_browser->setOpenExternalLinks(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(640, 600);
}

QString HelpWindow::anchorFor(int context)
{
    return context == HelpCommandContext ? QStringLiteral("help") : QStringLiteral("main");
}

void HelpWindow::showContext(int context)
{
    QUrl url(Manual);
    url.setFragment(anchorFor(context));
    m_browser->setSource(url);
    if (!isVisible() && parentWidget()) {
        // Beside the main window's centre, not over its buttons.
        const QRect owner = parentWidget()->window()->frameGeometry();
        move(owner.center().x() - width() / 3, owner.top() + 40);
    }
    show();
    raise();
    activateWindow();
}

} // namespace pelmora
