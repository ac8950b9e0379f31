#pragma once

#include "app/settings/KihonRecord.h"
#include "app/settings/KihonSettings.h"
#include "app/settings/MenuSettings.h"
#include "app/startup/StartupSequence.h"
#include "windows/AppContext.h"
#include "app/windows/MainWindowTexts.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QLabel;
class QTabWidget;
class QToolBar;

namespace pelmora {

class DataSession;
class HelpWindow;
class ShellPrompts;

// The main window: the start-up, the two tabs of commands, the menus, the
// tool bar and the status bar. Every command opens its window through the
// command registry; a command without a launcher is shown but disabled.
//
// After a start-up that stopped with an error the window stays open with
// both tabs disabled and offers 基本設定 (behind the administrator password),
// help, the version and 終了; confirming the settings runs the start-up
// again from reading the settings.
class TForm_main : public QMainWindow
{
    Q_OBJECT
public:
    enum Tab { UserTab = 0, AdminTab = 1 };
    enum class State { Starting, Stopped, Running };

    TForm_main(const QString &programFolder, const QString &defaultDataPath, DataSession &session,
               QWidget *parent = nullptr);
    ~TForm_main() override;

    // Who answers the start-up's questions; the desktop program's dialogs
    // unless a test gives its own.
    void setPrompts(ShellPrompts *prompts);

    // The start-up; false when the program ends now (a refusal, or the user
    // password cancelled). An error leaves the window open in State::Stopped.
    bool FormShow();

    void CheckReady();
    void SetUserMode(int mode);
    int userMode() const { return m_context.userMode; }
    State state() const { return m_state; }

    AppContext &context() { return m_context; }
    const KihonRecord &settings() const { return m_record; }
    QString versionText() const { return m_versionText; }
    QString titlePanelText() const;
    QString statusText() const;
    QAction *action(const QString &name) const { return m_actions.value(name); }
    QTabWidget *pageControl() const { return m_tabs; }
    bool isUserTabEnabled() const;
    bool adminContentsVisible() const;
    QToolBar *toolBar() const { return m_toolBar; }
    QStringList toolBarActions() const;

    void showHelp(int context);

public Q_SLOTS:
    void PageControl1Change(int index);
    void ActKihonSetExecute();
    void VersionInfo();
    void Helpfile();
    void customizeToolBar();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // Layout (MainWindowLayout.cpp).
    void buildWindow();
    QWidget *buildTitlePanel();
    QWidget *buildTab(const mainTexts::Tab &tab);
    QWidget *buildGroup(const mainTexts::Group &group);
    QAction *commandAction(const mainTexts::Command &command);
    QAction *ownAction(const QString &name);
    void buildMenus();
    void buildStatusBar();
    void applyToolBar(const QStringList &names);
    QList<QAction *> menuActions() const;

    void runCommand(const QString &button);
    void applyCommandStates();
    bool runStartup(bool fromSettings);
    void stopStartup(const QString &message);
    void showStatus(const QString &text);
    void refreshAfterSettings();
    StartupSequence::Events startupEvents();

    QString m_defaultDataPath;
    KihonSettings m_settings;
    MenuSettings m_menuSettings;
    DataSession &m_session;
    std::unique_ptr<ShellPrompts> m_ownPrompts;
    ShellPrompts *m_prompts;
    AppContext m_context;
    KihonRecord m_record;
    QString m_versionText;
    State m_state = State::Starting;
    bool m_returningToUserTab = false;

    QHash<QString, QAction *> m_actions;   // by action name (or button name)
    QTabWidget *m_tabs = nullptr;
    QWidget *m_userPage = nullptr;
    QWidget *m_adminContents = nullptr;
    QLabel *m_titlePanel = nullptr;
    QToolBar *m_toolBar = nullptr;
    QPointer<HelpWindow> m_help;
};

} // namespace pelmora
