#pragma once

#include <QList>
#include <QString>

namespace pelmora::MainTexts {

// One command of the main window: a button on a tab (with its description
// label to the right) and, for some, an entry in a menu. The button's name is
// the command's name in the command registry.
struct Command
{
    QString button;        // "Btn_Class_mst"
    QString action;        // "ActClassmstEdit"; empty when the button has none
    QString caption;       // on the button
    QString description;   // the label beside it; "\n" breaks lines
    QString menuCaption;   // in its menu, when it has one
    bool neverEnabled = false;   // the PTA roster: shown, never offered

    QString actionName() const { return action.isEmpty() ? button : action; }
};

struct Group
{
    QString title;
    QList<Command> commands;
};

struct Tab
{
    QString title;
    QList<Group> left;
    QList<Group> right;
};

const Tab &userTab();
const Tab &adminTab();

// The menus: each lists action names in order; an empty name is a separator.
struct Menu
{
    QString title;
    QStringList actions;
};
const QList<Menu> &menus();

// Actions of the main window itself, with their captions.
inline const QString ActKihonSet = QStringLiteral("ActKihonSet");
inline const QString ActExit = QStringLiteral("ActExit");
inline const QString ActCustomize = QStringLiteral("ActCustomize");
inline const QString VersionInfo = QStringLiteral("VersionInfo");
inline const QString Helpfile = QStringLiteral("Helpfile");
QString ownActionCaption(const QString &name);

// The character on an action's tool bar icon, and the colour of its menu.
QString toolGlyph(const QString &action);

// What the tool bar shows when nothing else is stored.
QStringList defaultToolBar();

QString programName();                // "Pelmora"
QString captionWithOffice(const QString &office);   // "Pelmora－" + office
QString closeButton();               // 終了
QString adminOnly();                 // 管理者以外は操作できません
QString startupStopped();            // status bar text after a start-up that stopped
QString customizeCaption();
QString customizeHint();
QString moveUp();
QString moveDown();
QString restoreDefaults();
QString toolBarTitle();
QString ok();
QString cancel();

} // namespace pelmora::MainTexts
