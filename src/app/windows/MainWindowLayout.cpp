// The main window's widgets: menus, tool bar, title panel, the two tabs of
// command buttons with their description labels, the close button and the
// status bar. The behaviour lives in TForm_main.cpp.
#include "app/windows/AppIcons.h"
#include "app/windows/TForm_main.h"
#include "widgets/WrappingStatusBar.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace pelmora {

namespace {

// The window's size in pixels; buildWindow applies it with setFixedSize at its end, so the window
// cannot be resized.
constexpr int ClientWidth = 722;
constexpr int ClientHeight = 684;

// One colour per menu, so the tool bar's icons group themselves.
QColor menuColour(int menuIndex)
{
    // Five colours, one per menu in menus() order; the index is clamped to 0–4, so a sixth menu
    // would share the last colour.
    static const QColor colours[] = {QColor(0x4a, 0x5a, 0x78), QColor(0xc0, 0x62, 0x10), QColor(0x2e, 0x7d, 0x32),
                                     QColor(0x6a, 0x3d, 0x9a), QColor(0x00, 0x79, 0x8a)};
    return colours[qBound(0, menuIndex, 4)];
}

// The widest caption of a column plus a 22-pixel margin; every button of the column gets this
// width, so they line up across groups.
int buttonWidth(const QList<mainTexts::Group> &groups, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const mainTexts::Group &g : groups)
        for (const mainTexts::Command &c : g.commands)
            widest = qMax(widest, metrics.horizontalAdvance(c.caption));
    return widest + 22;
}

// Descriptions are split at '\n' and only the widest line counts, so "ab\ncdef" needs the width of
// "cdef".
int descriptionWidth(const QList<mainTexts::Group> &groups, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const mainTexts::Group &g : groups)
        for (const mainTexts::Command &c : g.commands)
            for (const QString &line : c.description.split(QLatin1Char('\n')))
                widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

void TForm_main::buildWindow()
{
    // No maximize button is asked for; with the fixed size set at the end the layout stays as
    // built.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());

    // The own actions must exist first: the close button and buildMenus look them up by name in
    // m_actions.
    for (const QString &name : {mainTexts::ActKihonSet, mainTexts::ActExit, mainTexts::ActCustomize,
                                mainTexts::VersionInfo, mainTexts::Helpfile})
        ownAction(name);

    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(4);
    layout->addWidget(buildTitlePanel());

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("PageControl1"));
    // Building a tab creates each command's action through commandAction, which buildMenus later
    // finds in m_actions.
    m_userPage = buildTab(mainTexts::userTab());
    m_userPage->setObjectName(QStringLiteral("TabSheet1"));
    m_tabs->addTab(m_userPage, mainTexts::userTab().title);
    // The administrator tab stays visible; only what it holds is hidden.
    auto *adminPage = new QWidget(m_tabs);
    adminPage->setObjectName(QStringLiteral("TabSheet2"));
    auto *adminLayout = new QVBoxLayout(adminPage);
    adminLayout->setContentsMargins(0, 0, 0, 0);
    // m_adminContents is the part that can be hidden; the page around it keeps the tab in place.
    m_adminContents = buildTab(mainTexts::adminTab());
    adminLayout->addWidget(m_adminContents);
    m_tabs->addTab(adminPage, mainTexts::adminTab().title);
    layout->addWidget(m_tabs, 1);

    auto *close = new QPushButton(mainTexts::CloseButton, central);
    close->setObjectName(QStringLiteral("Button_Close"));
    close->setMinimumWidth(100);
    // The close button fires the same action as the exit menu entry, which closes the window.
    connect(close, &QPushButton::clicked, m_actions.value(mainTexts::ActExit), &QAction::trigger);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(close);
    layout->addLayout(bottom);
    setCentralWidget(central);

    buildMenus();
    buildStatusBar();
    // Runs after buildMenus, because buildMenus creates m_toolBar and applyToolBar keeps only
    // actions that some menu offers.
    applyToolBar(m_menuSettings.toolBarActions(mainTexts::defaultToolBar()));

    setFixedSize(ClientWidth, ClientHeight);
    // Centred in the primary screen's available area; with no screen the window stays where Qt put
    // it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

QWidget *TForm_main::buildTitlePanel()
{
    m_titlePanel = new QLabel(QString(mainTexts::ProgramName) + QLatin1Char(' ') + m_versionText, this);
    m_titlePanel->setObjectName(QStringLiteral("Panel5"));
    m_titlePanel->setAutoFillBackground(true);
    QPalette palette = m_titlePanel->palette();
    palette.setColor(QPalette::Window, QColor(0x0a, 0x24, 0x6a));   // the active caption's colour
    palette.setColor(QPalette::WindowText, QColor(0xff, 0xe6, 0x00));
    m_titlePanel->setPalette(palette);
    QFont font = m_titlePanel->font();
    // One and a half times the label's current size, e.g. 12 px becomes 18 px; QFontInfo gives a
    // pixel size even for a font set in points.
    font.setPixelSize(QFontInfo(font).pixelSize() * 3 / 2);
    font.setBold(true);
    m_titlePanel->setFont(font);
    m_titlePanel->setContentsMargins(14, 0, 14, 0);
    m_titlePanel->setFixedHeight(38);
    return m_titlePanel;
}

QWidget *TForm_main::buildTab(const mainTexts::Tab &tab)
{
    auto *page = new QWidget(this);
    auto *columns = new QHBoxLayout(page);
    columns->setContentsMargins(6, 6, 6, 6);
    columns->setSpacing(8);
    // The left and right group lists become two columns side by side.
    for (const QList<mainTexts::Group> *side : {&tab.left, &tab.right}) {
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        const int width = buttonWidth(*side, fontMetrics());
        // Each column's share of the tab follows what its buttons and
        // descriptions need, so the wider one is not cut at half the width.
        const int need = width + descriptionWidth(*side, fontMetrics());
        for (const mainTexts::Group &g : *side) {
            QWidget *group = buildGroup(g);
            // All buttons of the column get the one width computed over all its groups, not per
            // group box.
            for (QPushButton *b : group->findChildren<QPushButton *>())
                b->setFixedWidth(width);
            column->addWidget(group);
        }
        column->addStretch();
        // need is the stretch factor, so columns needing 300 and 600 pixels share the tab's width
        // one to two.
        columns->addLayout(column, need);
    }
    return page;
}

QWidget *TForm_main::buildGroup(const mainTexts::Group &group)
{
    auto *box = new QGroupBox(group.title, this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(8, 6, 6, 6);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(3);
    int row = 0;
    for (const mainTexts::Command &c : group.commands) {
        // Each button copies its action's enabled state now and follows every later change, so
        // enabling the action is enough to enable the button.
        QAction *action = commandAction(c);
        auto *button = new QPushButton(c.caption, box);
        button->setObjectName(c.button);
        button->setEnabled(action->isEnabled());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        connect(action, &QAction::enabledChanged, button, &QPushButton::setEnabled);
        auto *label = new QLabel(c.description, box);
        label->setObjectName(c.button + QStringLiteral("_Label"));
        // A description wider than its column goes on to a second line.
        label->setWordWrap(true);
        // The button keeps the top of its row while a wrapped label grows downwards beside it.
        grid->addWidget(button, row, 0, Qt::AlignTop);
        grid->addWidget(label, row, 1, Qt::AlignVCenter);
        ++row;
    }
    // Only the label column stretches, so spare width goes to the descriptions, not the buttons.
    grid->setColumnStretch(1, 1);
    return box;
}

QAction *TForm_main::commandAction(const mainTexts::Command &command)
{
    const QString name = command.actionName();
    // The menu shows menuCaption when one is set, otherwise the button's caption.
    auto *action = new QAction(command.menuCaption.isEmpty() ? command.caption : command.menuCaption, this);
    action->setObjectName(name);
    // Every command action starts disabled; when triggered, runCommand receives the button's name,
    // captured by value, not the action's.
    action->setEnabled(false);
    const QString button = command.button;
    connect(action, &QAction::triggered, this, [this, button] { runCommand(button); });
    m_actions.insert(name, action);
    return action;
}

QAction *TForm_main::ownAction(const QString &name)
{
    auto *action = new QAction(mainTexts::ownActionCaption(name), this);
    action->setObjectName(name);
    // A name that matches none of the five gets an action with no handler and, from
    // ownActionCaption, an empty caption.
    if (name == mainTexts::ActKihonSet)
        connect(action, &QAction::triggered, this, &TForm_main::ActKihonSetExecute);
    else if (name == mainTexts::ActExit)
        connect(action, &QAction::triggered, this, &QWidget::close);
    else if (name == mainTexts::ActCustomize)
        connect(action, &QAction::triggered, this, &TForm_main::customizeToolBar);
    else if (name == mainTexts::VersionInfo)
        connect(action, &QAction::triggered, this, &TForm_main::VersionInfo);
    else if (name == mainTexts::Helpfile)
        connect(action, &QAction::triggered, this, &TForm_main::Helpfile);
    m_actions.insert(name, action);
    return action;
}

void TForm_main::buildMenus()
{
    const QList<mainTexts::Menu> &menus = mainTexts::menus();
    for (int i = 0; i < menus.size(); ++i) {
        QMenu *menu = menuBar()->addMenu(menus[i].title);
        for (const QString &name : menus[i].actions) {
            // An empty name in a menu's list stands for a separator.
            if (name.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction *action = m_actions.value(name);
            // The icon is set on the action, so the same coloured tile shows in the menu and on
            // the tool bar.
            action->setIcon(glyphIcon(mainTexts::toolGlyph(name), menuColour(i)));
            menu->addAction(action);
        }
    }
    m_toolBar = addToolBar(mainTexts::ToolBarTitle);
    m_toolBar->setObjectName(QStringLiteral("ActionToolBar1"));
    m_toolBar->setMovable(false);
    m_toolBar->setFloatable(false);
    m_toolBar->setIconSize(QSize(24, 24));
    m_toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The tool bar cannot be hidden through its context menu.
    m_toolBar->toggleViewAction()->setEnabled(false);
}

// Actions in menu order with separators left out; applyToolBar uses this as the set allowed on the
// tool bar.
QList<QAction *> TForm_main::menuActions() const
{
    QList<QAction *> list;
    for (const mainTexts::Menu &menu : mainTexts::menus())
        for (const QString &name : menu.actions)
            if (!name.isEmpty())
                list << m_actions.value(name);
    return list;
}

void TForm_main::applyToolBar(const QStringList &names)
{
    // The tool bar is rebuilt in the order of names; a name with no action, or whose action sits
    // only on a tab's button, is left out.
    m_toolBar->clear();
    const QList<QAction *> offered = menuActions();
    for (const QString &name : names) {
        QAction *action = m_actions.value(name);
        if (action && offered.contains(action))   // names of another version are skipped
            m_toolBar->addAction(action);
    }
}

QStringList TForm_main::toolBarActions() const
{
    // Object names in tool bar order, the same names applyToolBar reads back.
    QStringList names;
    for (QAction *a : m_toolBar->actions())
        names << a->objectName();
    return names;
}

void TForm_main::buildStatusBar()
{
    // A long text (a backup's path) wraps rather than ending at the edge.
    auto *bar = new WrappingStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusText"));
    setStatusBar(bar);
}

} // namespace pelmora
