/*
 * Runs the main window: it builds the tabs and command actions, then drives the start-up through
 * StartupSequence. The sequence's events store the settings record, set the user mode, record the
 * school's facts and enable the user page. m_state moves from Starting to Running, or to Stopped
 * when the start-up throws. In Stopped the tab commands are disabled while the settings command
 * stays enabled, and that command restarts the start-up after the administrator password and an
 * edit of the settings. The user mode decides, through applyCommandStates, which actions are
 * enabled.
 */
#include "app/windows/TForm_main.h"

#include "data/school/MasterData.h"
#include "app/signin/UserMode.h"
#include "app/startup/ShellPrompts.h"
#include "app/startup/StartupTexts.h"
#include "app/startup/VersionText.h"
#include "windows/CommandRegistry.h"
#include "app/windows/HelpWindow.h"
#include "windows/LaunchWindow.h"
#include "app/windows/ShellDialogs.h"
#include "app/windows/TAboutBox.h"
#include "app/windows/ToolBarCustomizeDlg.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"

#include <QStatusBar>
#include <QAction>
#include <QLabel>
#include <QShortcut>
#include <QTabWidget>
#include <QToolBar>

namespace pelmora {

TForm_main::TForm_main(const QString &programFolder, const QString &defaultDataPath, DataSession &session,
                       QWidget *parent)
    : QMainWindow(parent),
      m_defaultDataPath(defaultDataPath),
      m_settings(programFolder),
      m_menuSettings(programFolder),
      m_session(session),
      m_ownPrompts(std::make_unique<ShellDialogs>(this, m_settings, defaultDataPath, &session)),
      m_prompts(m_ownPrompts.get()),
      m_versionText(pelmora::versionText())
{
    setObjectName(QStringLiteral("Form_main"));
    setWindowTitle(mainTexts::ProgramName);

    // Context handed to every command run through runCommand; commands reach the session, show
    // status text and check readiness again through these callbacks.
    m_context.session = &m_session;
    m_context.programFolder = programFolder;
    m_context.mainWindow = this;
    m_context.showStatus = [this](const QString &text) { showStatus(text); };
    m_context.checkReady = [this] { CheckReady(); };

    buildWindow();
    // The user tab is selected before currentChanged is connected, so this first selection does
    // not ask for the administrator password.
    m_tabs->setCurrentIndex(UserTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TForm_main::PageControl1Change);
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] { showHelp(HelpWindow::MainWindowContext); });
    // The window starts with no user: the administrator contents are hidden, and
    // applyCommandStates runs with that mode.
    SetUserMode(NoUser);
}

TForm_main::~TForm_main() = default;

void TForm_main::setPrompts(ShellPrompts *prompts)
{
    // A null argument returns to the window's own prompts.
    m_prompts = prompts ? prompts : m_ownPrompts.get();
}

QString TForm_main::titlePanelText() const
{
    return m_titlePanel->text();
}

QString TForm_main::statusText() const
{
    return statusBar()->currentMessage();
}

bool TForm_main::isUserTabEnabled() const
{
    return m_tabs->isEnabled() && m_userPage->isEnabled();
}

bool TForm_main::adminContentsVisible() const
{
    return !m_adminContents->isHidden();
}

void TForm_main::showStatus(const QString &text)
{
    statusBar()->showMessage(text);
    // Long runs keep the event loop busy: paint the count now.
    statusBar()->repaint();
}

bool TForm_main::FormShow()
{
    // Each start resets to Starting with no user; the result is false only when the sequence ends
    // with End, and a thrown Error still returns true with the window stopped.
    m_state = State::Starting;
    SetUserMode(NoUser);
    return runStartup(false);
}

StartupSequence::Events TForm_main::startupEvents()
{
    StartupSequence::Events events;
    // The record is kept for the administrator password checks and for the title.
    events.settingsRead = [this](const KihonRecord &record) {
        m_record = record;
        setWindowTitle(QString(mainTexts::CaptionWithOffice).arg(record.syozokuName));
    };
    events.signedIn = [this] { SetUserMode(User); };
    events.schoolRead = [this](const SchoolInfo &school) { m_context.school = school; };
    events.readyChecked = [this](bool ready) { m_userPage->setEnabled(ready); };
    return events;
}

bool TForm_main::runStartup(bool fromSettings)
{
    StartupSequence sequence(m_settings, m_session, *m_prompts, startupEvents());
    try {
        // runFromSettings is the restart after the settings were edited in the stopped state; run
        // is the normal start.
        const StartupSequence::Outcome outcome = fromSettings ? sequence.runFromSettings() : sequence.run();
        if (outcome == StartupSequence::Outcome::End)
            return false;
    } catch (const Error &e) {
        stopStartup(e.message());
        return true;
    }
    m_state = State::Running;
    m_tabs->setEnabled(true);
    showStatus({});
    applyCommandStates();
    return true;
}

void TForm_main::stopStartup(const QString &message)
{
    m_prompts->showError(message);
    // m_state is set before SetUserMode, so the applyCommandStates it calls sees Stopped, disables
    // the tab commands and keeps the settings action enabled.
    m_state = State::Stopped;
    SetUserMode(NoUser);
    m_tabs->setEnabled(false);
    showStatus(mainTexts::StartupStopped);
}

void TForm_main::CheckReady()
{
    // While the master data is not ready, the user page stays disabled; commands call this through
    // m_context.checkReady.
    m_userPage->setEnabled(masterDataReady(m_session));
}

void TForm_main::SetUserMode(int mode)
{
    m_context.userMode = mode;
    m_adminContents->setVisible(mode == Administrator);
    applyCommandStates();
}

void TForm_main::applyCommandStates()
{
    // A tab command's action is enabled only when the window is not stopped, the button has a
    // command, and the mode allows the action.
    const int mode = m_context.userMode;
    const bool running = m_state != State::Stopped;
    for (const mainTexts::Tab *tab : {&mainTexts::userTab(), &mainTexts::adminTab()})
        for (const QList<mainTexts::Group> *side : {&tab->left, &tab->right})
            for (const mainTexts::Group &g : *side)
                for (const mainTexts::Command &c : g.commands)
                    m_actions.value(c.actionName())
                        ->setEnabled(running && hasCommand(c.button)
                                     && actionAllowed(c.actionName(), mode));
    // After a stopped start-up the settings are the way out, behind the
    // administrator password.
    m_actions.value(mainTexts::ActKihonSet)
        ->setEnabled(m_state == State::Stopped || actionAllowed(mainTexts::ActKihonSet, mode));
}

void TForm_main::PageControl1Change(int index)
{
    // Set while this function itself switches back to the user tab, so that switch neither asks
    // for the password again nor changes the mode.
    if (m_returningToUserTab)
        return;
    if (index == UserTab) {
        // Leaving the administrator tab drops the administrator's rights.
        SetUserMode(User);
        return;
    }
    // The administrator contents stay hidden while the password is asked for, and also after a
    // wrong one.
    m_adminContents->setVisible(false);
    const KihonRecord &record = m_record;
    // The typed password is checked against the record read at start-up or after the last settings
    // change.
    if (m_prompts->checkPassword(startupTexts::AdministratorWord,
                                 [&record](const QString &typed) { return record.acceptsAdminPassword(typed); })) {
        SetUserMode(Administrator);
        return;
    }
    m_prompts->inform(mainTexts::AdminOnly);
    m_returningToUserTab = true;
    m_tabs->setCurrentIndex(UserTab);
    m_returningToUserTab = false;
}

void TForm_main::ActKihonSetExecute()
{
    // A stopped window needs the password, then a settings edit, then a full restart; a start-up
    // ending with End closes the window.
    if (m_state == State::Stopped) {
        const KihonRecord &record = m_record;
        if (!m_prompts->checkPassword(startupTexts::AdministratorWord,
                                      [&record](const QString &typed) { return record.acceptsAdminPassword(typed); })
            || !m_prompts->editSettings())
            return;
        m_state = State::Starting;
        m_tabs->setEnabled(true);
        showStatus({});
        if (!runStartup(true))
            close();
        return;
    }
    // A running window only rereads the settings, and rereads the school's facts when
    // checkLocalData returns true; the start-up is not run again.
    if (!m_prompts->editSettings())
        return;
    try {
        m_record = m_settings.KihondataRead(m_session);
        setWindowTitle(QString(mainTexts::CaptionWithOffice).arg(m_record.syozokuName));
        if (checkLocalData(m_record, m_session, *m_prompts))
            refreshAfterSettings();
    } catch (const Error &e) {
        m_prompts->showError(e.message());
    }
}

void TForm_main::refreshAfterSettings()
{
    // The data may now be another school's: its facts replace the old ones.
    m_context.school = SchoolInfo::read(m_session);
    CheckReady();
}

void TForm_main::runCommand(const QString &button)
{
    try {
        // A command's errors, whether the program's own Error or a standard exception, are shown
        // instead of leaving the event loop.
        pelmora::runCommand(button, m_context);
    } catch (const Error &e) {
        m_prompts->showError(e.message());
    } catch (const std::exception &e) {
        m_prompts->showError(QString::fromUtf8(e.what()));
    }
}

void TForm_main::VersionInfo()
{
    launchWindow<TAboutBox>([this] { return new TAboutBox(this); },
                            [this](TAboutBox &box) { box.setVersion(m_versionText); });
}

void TForm_main::Helpfile()
{
    showHelp(HelpWindow::MainWindowContext);
}

void TForm_main::closeEvent(QCloseEvent *event)
{
    // The help is a window of its own: it goes with the program.
    if (m_help)
        m_help->close();
    QMainWindow::closeEvent(event);
}

void TForm_main::showHelp(int context)
{
    // One help window is created on first use and reused afterwards.
    if (!m_help)
        m_help = new HelpWindow(this);
    m_help->showContext(context);
}

void TForm_main::customizeToolBar()
{
    launchWindow<ToolBarCustomizeDlg>(
        [this] { return new ToolBarCustomizeDlg(menuActions(), toolBarActions(), mainTexts::defaultToolBar(), this); },
        [](ToolBarCustomizeDlg &) {},
        [this](ToolBarCustomizeDlg &dlg, int result) {
            // A cancelled dialog changes nothing. An accepted choice is applied at once and then
            // saved; a failed save is shown, and the new toolbar stays.
            if (result != QDialog::Accepted)
                return;
            applyToolBar(dlg.chosen());
            try {
                m_menuSettings.setToolBarActions(toolBarActions());
            } catch (const Error &e) {
                m_prompts->showError(e.message());
            }
        });
}

} // namespace pelmora
