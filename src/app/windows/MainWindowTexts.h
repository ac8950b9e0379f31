#pragma once

#include <QList>
#include <QString>

namespace pelmora::mainTexts {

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

inline constexpr const char *ProgramName = "Pelmora";
inline constexpr const char *CaptionWithOffice = "Pelmora－%1";   // %1 the office's name
inline constexpr const char *CloseButton = "終了";
inline constexpr const char *AdminOnly = "管理者以外は操作できません";
// The status bar text after a start-up that stopped.
inline constexpr const char *StartupStopped = "起動処理を中断しました。ファイル → 基本設定 で設定を確かめてください。";
inline constexpr const char *CustomizeCaption = "ツールバーのカスタマイズ";
inline constexpr const char *CustomizeHint = "ツールバーに表示するコマンドにチェックを付けてください。";
inline constexpr const char *MoveUp = "上へ";
inline constexpr const char *MoveDown = "下へ";
inline constexpr const char *RestoreDefaults = "初期状態に戻す";
inline constexpr const char *ToolBarTitle = "ツールバー";
inline constexpr const char *Ok = "OK";
inline constexpr const char *Cancel = "キャンセル";

} // namespace pelmora::mainTexts
