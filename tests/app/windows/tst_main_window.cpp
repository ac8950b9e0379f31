// The main window offscreen, on both engines: the start-up paths, the user
// modes and the administrator tab, commands enabled by launcher and mode,
// CheckReady without a restart, a start-up stopped by an error, the tool bar
// kept in "MenuSettings", and the year-end commands with the status bar.
#include "ScriptedPrompts.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "app/settings/KihonSettings.h"
#include "app/startup/InterfaceSetup.h"
#include "app/startup/StartupSequence.h"
#include "app/startup/StartupTexts.h"
#include "windows/CommandRegistry.h"
#include "app/windows/ShellCommands.h"
#include "app/windows/TFkihonset.h"
#include "app/windows/TForm_Input.h"
#include "app/windows/TForm_main.h"
#include "app/windows/TPasswordDlg.h"
#include "app/windows/ToolBarCustomizeDlg.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "widgets/Prompts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

using namespace pelmora;
using test::ScriptedPrompts;

namespace {

// The first button caption or label text of page that is not drawn whole in
// the room it has; empty when all are.
QString cutText(const QWidget *page)
{
    // A button counts as cut when its text advance plus the style's button margin on both sides is
    // wider than the button.
    for (const QPushButton *b : page->findChildren<QPushButton *>()) {
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        // Only widgets visible within page are judged, so contents of the other tab are passed
        // over.
        if (b->isVisibleTo(page) && b->fontMetrics().horizontalAdvance(b->text()) + 2 * margin > b->width())
            return b->text();
    }
    for (const QLabel *l : page->findChildren<QLabel *>()) {
        const QRect room = l->contentsRect();
        // The text is laid out in the label's contents rect, wrapped only for word-wrapping
        // labels; overflow in either width or height counts as cut.
        const QRect need = l->fontMetrics().boundingRect(room, l->wordWrap() ? int(Qt::TextWordWrap) : 0, l->text());
        if (l->isVisibleTo(page) && (need.width() > room.width() || need.height() > room.height()))
            return l->text();
    }
    return {};
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // A fresh test database, made again by init before each test.
    ConnectionSettings m_database;
    std::unique_ptr<DataSession> m_session;
    std::unique_ptr<KihonSettings> m_settings;
    // Replaced by a new ScriptedPrompts in each init, so answers, cancelled words and the log
    // never carry over between tests.
    ScriptedPrompts m_prompts;
    // Reset before the session in cleanup.
    std::unique_ptr<TForm_main> m_window;

    QString programFolder() const { return m_dir.filePath(QStringLiteral("program")); }
    // Local-engine tests keep their data in a folder; the others use a server, which changes init
    // and some expectations.
    bool local() const { return m_database.type == EngineType::Local; }
    TForm_main &w() { return *m_window; }

    void openWindow()
    {
        // The window gets the program folder, a data folder below it and the shared session;
        // prompts must be set before FormShow runs the start-up.
        m_window = std::make_unique<TForm_main>(programFolder(), m_dir.filePath(QStringLiteral("program/data")),
                                                *m_session);
        m_window->setPrompts(&m_prompts);
    }

    // A program folder set up earlier: settings stored, data tables there.
    void setUpEarlier(bool withMasterData)
    {
        KihonRecord record = test::settingsFor(m_database);
        m_settings->write(record);
        // The session is pointed at the stored row's connection, so the tables are built where the
        // window will look.
        m_session->configure(record.toConnectionSettings());
        SchemaRoutine(*m_session).run();
        if (withMasterData)
            test::addMasterData(*m_session);
        // Closing the session leaves it to the window to open its connection during start-up.
        m_session->close();
    }

    void signedInAsUser(bool withMasterData = true)
    {
        setUpEarlier(withMasterData);
        openWindow();
        // userMode 1 follows the user password; the administrator tab gives 2, and a refused
        // start-up leaves 0.
        QVERIFY(w().FormShow());
        QCOMPARE(w().userMode(), 1);
    }

    bool enabled(const QString &action) { return w().action(action)->isEnabled(); }
    QPushButton *button(const QString &name) { return w().findChild<QPushButton *>(name); }

private Q_SLOTS:
    void initTestCase() { installUiFonts(); }
    void init()
    {
        QDir().mkpath(programFolder());
        try {
            // freshDatabase throws Error when no database can be made, and its message becomes the
            // test failure.
            m_database = test::freshDatabase(m_dir);
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
        m_session = std::make_unique<DataSession>();
        m_settings = std::make_unique<KihonSettings>(programFolder());
        // The fresh object starts with the default typed passwords; the settings dialog is then
        // wired to this test's settings.
        m_prompts = ScriptedPrompts();
        m_prompts.settingsDialog = test::confirmSettings(*m_settings, test::settingsFor(m_database));
        // The shared prompts() callbacks are silenced so that no message box blocks an offscreen
        // test; firstStartThroughTheRealDialogs sets its own.
        prompts().warn = [](QWidget *, const QString &) {};
        prompts().inform = [](QWidget *, const QString &) {};
        prompts().confirm = [](QWidget *, const QString &) { return true; };
        if (!local()) {   // a server's tables are prepared by its administrator
            m_session->configure(m_database);
            SchemaRoutine(*m_session).run();
            m_session->close();
        }
    }
    void cleanup()
    {
        // The program folder is emptied because m_dir lives for the whole run, and stored settings
        // would otherwise reach the next test.
        m_window.reset();
        m_session.reset();
        QDir(programFolder()).removeRecursively();
    }

    void firstStartEndsInUserModeWithTheMasterDataMessage()
    {
        openWindow();
        QCOMPARE(w().windowTitle(), QStringLiteral("Pelmora"));
        QCOMPARE(w().titlePanelText(), QStringLiteral("Pelmora Version " PELMORA_VERSION));
        QCOMPARE(w().size(), QSize(722, 684));

        QVERIFY(w().FormShow());
        QCOMPARE(w().windowTitle(), QStringLiteral("Pelmora－テスト小学校"));
        // With no stored settings the administrator password comes first. Since no master data was
        // added, the start-up ends with the master-data-missing message.
        QCOMPARE(m_prompts.log.first(), QStringLiteral("password:管理者"));
        QCOMPARE(m_prompts.log.last(), QStringLiteral("inform:") + startupTexts::MasterDataMissing);
        QCOMPARE(w().userMode(), 1);
        QCOMPARE(w().state(), TForm_main::State::Running);
        // The user tab stays disabled until master data exists.
        QVERIFY(!w().isUserTabEnabled());
        QVERIFY(!w().adminContentsVisible());
        QCOMPARE(w().pageControl()->currentIndex(), int(TForm_main::UserTab));
    }

    void refusalsEndTheProgram_data()
    {
        QTest::addColumn<QString>("cancelled");
        QTest::addColumn<bool>("firstStart");
        QTest::addColumn<QString>("lastMessage");
        // At the first start, cancelling the administrator ends with the setup-refused message.
        // Later, cancelling the user password leaves that prompt as the last log line, with
        // nothing after it.
        QTest::newRow("administrator at the first start")
            << QStringLiteral("管理者") << true << QStringLiteral("inform:") + startupTexts::SetupRefused;
        QTest::newRow("user password") << QStringLiteral("利用者") << false << QStringLiteral("password:利用者");
    }
    void refusalsEndTheProgram()
    {
        QFETCH(QString, cancelled);
        QFETCH(bool, firstStart);
        QFETCH(QString, lastMessage);
        // Only the second row stores settings beforehand, so only it reaches the user password.
        if (!firstStart)
            setUpEarlier(true);
        m_prompts.cancel << cancelled;
        openWindow();
        QVERIFY(!w().FormShow());
        QCOMPARE(m_prompts.log.last(), lastMessage);
        QCOMPARE(w().userMode(), 0);
    }

    void commandsFollowTheirLauncherAndTheMode()
    {
        // These names get launchers, so their actions and buttons can be enabled; Btn_Photo gets
        // none.
        for (const char *name : {"Btn_Toukou_mst", "Btn_Tiku_mst", "Btn_Meihyou", "Btn_PTAmeibo"})
            registerCommand(QString::fromLatin1(name), [](AppContext &) {});
        signedInAsUser();
        QVERIFY(w().isUserTabEnabled());

        // User mode: the teachers' own master table and the unguarded commands.
        QVERIFY(enabled(QStringLiteral("ActToukoumstEdit")));
        QVERIFY(enabled(QStringLiteral("Btn_Meihyou")));
        // The Tiku master and the base settings are left for the administrator mode.
        QVERIFY(!enabled(QStringLiteral("ActTikumstEdit")));
        QVERIFY(!enabled(QStringLiteral("ActKihonSet")));
        QVERIFY(!enabled(QStringLiteral("Btn_Photo")));      // no launcher yet
        QVERIFY(enabled(QStringLiteral("Btn_PTAmeibo")));
        QVERIFY(button(QStringLiteral("Btn_Meihyou"))->isEnabled());
        QVERIFY(!button(QStringLiteral("Btn_Photo"))->isEnabled());

        // Opening the admin tab asks for the administrator password, which the script answers with
        // kelpu.
        w().pageControl()->setCurrentIndex(TForm_main::AdminTab);
        QCOMPARE(w().userMode(), 2);
        QVERIFY(enabled(QStringLiteral("ActTikumstEdit")));
        QVERIFY(enabled(QStringLiteral("ActKihonSet")));
        QVERIFY(enabled(QStringLiteral("Btn_PTAmeibo")));
        QVERIFY(button(QStringLiteral("Btn_Tiku_mst"))->isEnabled());
    }

    void administratorTabAsksOnEveryVisit()
    {
        signedInAsUser();
        QTabWidget *tabs = w().pageControl();
        tabs->setCurrentIndex(TForm_main::AdminTab);
        QCOMPARE(w().userMode(), 2);
        QVERIFY(w().adminContentsVisible());

        tabs->setCurrentIndex(TForm_main::UserTab);
        QCOMPARE(w().userMode(), 1);
        QVERIFY(!w().adminContentsVisible());
        QVERIFY(!enabled(QStringLiteral("ActSchoolInfoEdit")));

        // The second visit is cancelled: the tab falls back to the user tab and the admin contents
        // stay hidden.
        m_prompts.cancel << QStringLiteral("管理者");
        tabs->setCurrentIndex(TForm_main::AdminTab);
        // Two prompts show that the password is asked at each visit, not remembered from the
        // first.
        QCOMPARE(m_prompts.log.count(QStringLiteral("password:管理者")), 2);
        QCOMPARE(m_prompts.log.last(), QStringLiteral("inform:管理者以外は操作できません"));
        QCOMPARE(tabs->currentIndex(), int(TForm_main::UserTab));
        QCOMPARE(w().userMode(), 1);
        QVERIFY(!w().adminContentsVisible());
        QVERIFY(!enabled(QStringLiteral("ActSchoolInfoEdit")));
    }

    void everyCaptionShowsWhole()
    {
        signedInAsUser();
        // The window is shown so that layouts give the widgets real sizes before cutText measures
        // them.
        w().show();
        QTabWidget *tabs = w().pageControl();
        for (int tab : {int(TForm_main::UserTab), int(TForm_main::AdminTab)}) {
            tabs->setCurrentIndex(tab);
            // Pending events are processed so the newly chosen tab is laid out before it is
            // measured.
            QApplication::processEvents();
            // Requiring more than one button keeps an empty or unbuilt page from passing.
            QVERIFY(tabs->currentWidget()->findChildren<QPushButton *>().size() > 1);
            QCOMPARE(cutText(tabs->currentWidget()), QString());
        }
        // Showing and laying out both tabs must not resize the window.
        QCOMPARE(w().size(), QSize(722, 684));
    }

    void changedAdministratorPasswordHoldsAtTheNextVisit()
    {
        signedInAsUser();
        w().pageControl()->setCurrentIndex(TForm_main::AdminTab);
        KihonRecord changed = test::settingsFor(m_database);
        changed.newAdminPassword = QStringLiteral("Kanri9");
        // Triggering ActKihonSet in admin mode now stores a row with the new administrator
        // password.
        m_prompts.settingsDialog = test::confirmSettings(*m_settings, changed);
        w().action(QStringLiteral("ActKihonSet"))->trigger();
        QVERIFY(m_prompts.entries(QStringLiteral("error")).isEmpty());

        w().pageControl()->setCurrentIndex(TForm_main::UserTab);
        w().pageControl()->setCurrentIndex(TForm_main::AdminTab);   // kelpu is typed: refused
        QCOMPARE(w().userMode(), 1);
        // Once the script types the new password, the admin tab opens.
        m_prompts.typed[QStringLiteral("管理者")] = QStringLiteral("Kanri9");
        w().pageControl()->setCurrentIndex(TForm_main::AdminTab);
        QCOMPARE(w().userMode(), 2);
    }

    void checkReadyEnablesTheUserTabWithoutARestart()
    {
        // A staff editor that adds the master rows and then runs the check.
        registerCommand(QStringLiteral("Btn_Staff_mst"), [](AppContext &c) {
            // The editor writes through the window's own session, then asks the window to run its
            // check again.
            test::addMasterData(*c.session);
            c.checkReady();
        });
        // There is no master data at start-up, so the user tab begins disabled.
        signedInAsUser(false);
        QVERIFY(!w().isUserTabEnabled());
        w().pageControl()->setCurrentIndex(TForm_main::AdminTab);
        button(QStringLiteral("Btn_Staff_mst"))->click();
        QVERIFY(w().isUserTabEnabled());
        QVERIFY(m_prompts.entries(QStringLiteral("error")).isEmpty());
    }

    void startupErrorLeavesTheSettingsAsTheWayOut()
    {
        // Only a local engine has a data folder for the start-up to create.
        if (!local())
            QSKIP("a data folder that cannot be created");
        // A plain file here makes a-file/data impossible to create as a folder.
        QFile blocker(m_dir.filePath(QStringLiteral("a-file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        KihonRecord broken = test::settingsFor(m_database);
        broken.dataPath = blocker.fileName() + QStringLiteral("/data");
        m_settings->write(broken);
        openWindow();

        // FormShow still returns true: the window stays open but stopped, reports one error and
        // never asks for the user password.
        QVERIFY(w().FormShow());
        QCOMPARE(w().state(), TForm_main::State::Stopped);
        QCOMPARE(m_prompts.entries(QStringLiteral("error")).size(), 1);
        QVERIFY(!m_prompts.log.contains(QStringLiteral("password:利用者")));
        QVERIFY(!w().pageControl()->isEnabled());
        // The base settings stay enabled so the folder can be corrected.
        QVERIFY(enabled(QStringLiteral("ActKihonSet")));
        QVERIFY(!enabled(QStringLiteral("ActToukoumstEdit")));
        QVERIFY(!w().statusText().isEmpty());

        // The administrator corrects the folder; the start-up runs again.
        w().action(QStringLiteral("ActKihonSet"))->trigger();
        // The settings dialog is still the one from init, which writes the good row from
        // settingsFor, so the repeated start-up succeeds.
        QCOMPARE(w().state(), TForm_main::State::Running);
        QCOMPARE(w().userMode(), 1);
        QVERIFY(w().pageControl()->isEnabled());
        QVERIFY(w().statusText().isEmpty());
        // The master-table action follows whether its launcher is registered, which earlier tests
        // in the same run may have done.
        QVERIFY(enabled(QStringLiteral("ActToukoumstEdit")) == hasCommand(QStringLiteral("Btn_Toukou_mst")));
    }

    void toolBarLayoutIsKeptInMenuSettings()
    {
        signedInAsUser();
        // The default tool bar holds ten actions, beginning with exit, customize and school info.
        QCOMPARE(w().toolBarActions().mid(0, 3),
                 (QStringList{QStringLiteral("ActExit"), QStringLiteral("ActCustomize"),
                              QStringLiteral("ActSchoolInfoEdit")}));
        QCOMPARE(w().toolBarActions().size(), 10);

        // Keep only the first two and add 学年更新.
        QTimer::singleShot(0, [] {
            // The single-shot fires inside the dialog's own event loop, so the dialog is then the
            // active modal widget.
            auto *dlg = qobject_cast<ToolBarCustomizeDlg *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            QListWidget *list = dlg->list();
            // The first two items keep their state; of the rest only ActGakunenSet is checked,
            // found by the action name kept under Qt::UserRole.
            for (int i = 2; i < list->count(); ++i) {
                QListWidgetItem *item = list->item(i);
                item->setCheckState(item->data(Qt::UserRole).toString() == QStringLiteral("ActGakunenSet")
                                        ? Qt::Checked
                                        : Qt::Unchecked);
            }
            dlg->accept();
        });
        w().action(QStringLiteral("ActCustomize"))->trigger();
        const QStringList chosen = {QStringLiteral("ActExit"), QStringLiteral("ActCustomize"),
                                    QStringLiteral("ActGakunenSet")};
        QCOMPARE(w().toolBarActions(), chosen);
        // The choice is written to a MenuSettings file in the program folder.
        QVERIFY(QFileInfo::exists(QDir(programFolder()).filePath(QStringLiteral("MenuSettings"))));

        // A new window reads that file back, so the layout outlives the window that chose it.
        openWindow();
        QCOMPARE(w().toolBarActions(), chosen);
    }

    void gradeAdvanceAndSiblingsRunFromTheMenuWithTheStatusBar()
    {
        // The real shell commands are registered so that ActGakunenSet and Btn_Brothers_Set do
        // their own work.
        registerShellCommands();
        signedInAsUser();
        test::TestSchool school(*m_session);
        const int household = school.household();
        // Two pupils share one household: 太郎 of 2021 and the younger 花子 of 2023.
        for (const auto &[mei, nendo, birthday] :
             {std::tuple{QStringLiteral("太郎"), 2021, QDate(2014, 5, 1)}, {QStringLiteral("花子"), 2023, QDate(2016, 7, 10)}})
            school.pupil({.household = household, .mei = mei, .meiYomi = QStringLiteral("なまえ"), .birthday = birthday,
                          .nendo = nendo});
        QStringList shown;
        // The window's own status callback is kept and still called, so the status bar works while
        // every text is also recorded.
        const auto show = w().context().showStatus;
        w().context().showStatus = [&shown, show](const QString &text) {
            shown << text;
            show(text);
        };
        QVERIFY(!enabled(QStringLiteral("ActGakunenSet")));   // user mode
        w().pageControl()->setCurrentIndex(TForm_main::AdminTab);

        QTimer::singleShot(0, [] {
            auto *dlg = qobject_cast<TForm_Input *>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            dlg->yearEdit()->setText(QStringLiteral("令和8"));
            dlg->accept();
        });
        w().action(QStringLiteral("ActGakunenSet"))->trigger();
        QVERIFY(m_prompts.entries(QStringLiteral("error")).isEmpty());
        // Under year 令和8 the test expects 太郎 in grade 6.
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT GAKUNEN FROM student_mst WHERE MEI = :M"),
                                   {{QStringLiteral(":M"), QStringLiteral("太郎")}})
                     .toInt(),
                 6);
        QVERIFY(!shown.isEmpty() && shown.first().startsWith(QStringLiteral("学年設定中・・・（")));
        // The status text is cleared once the command ends.
        QCOMPARE(w().statusText(), QString());

        shown.clear();
        button(QStringLiteral("Btn_Brothers_Set"))->click();
        QVERIFY(m_prompts.entries(QStringLiteral("error")).isEmpty());
        // Within the shared household the younger 花子 gets order 2.
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT BROTHER_ORDER FROM student_mst WHERE MEI = :M"),
                                   {{QStringLiteral(":M"), QStringLiteral("花子")}})
                     .toInt(),
                 2);
        QVERIFY(!shown.isEmpty() && shown.first().startsWith(QStringLiteral("兄弟姉妹の")));
        QCOMPARE(w().statusText(), QString());
    }

    void firstStartThroughTheRealDialogs()
    {
        // Answers each dialog as it opens, as an administrator would.
        QStringList seen;
        QStringList informed;
        // These replace init's silent prompts; each confirmation is recorded so that the
        // local-only one appears in seen.
        prompts().confirm = [&seen](QWidget *, const QString &q) {
            seen << QStringLiteral("confirm");
            return true;
        };
        prompts().inform = [&informed](QWidget *, const QString &m) { informed << m; };
        const QString dataPath = m_dir.filePath(QStringLiteral("fresh/data"));
        const ConnectionSettings database = m_database;
        QTimer driver;
        // Each dialog runs its own event loop inside FormShow, so the 20 ms timer keeps firing and
        // answers whichever modal widget is open.
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *password = qobject_cast<TPasswordDlg *>(modal)) {
                // The label's text tells the administrator prompt apart from the user prompt.
                const bool admin = password->findChild<QLabel *>()->text().startsWith(QStringLiteral("管理者"));
                seen << (admin ? QStringLiteral("管理者") : QStringLiteral("利用者"));
                password->passwordEdit()->setText(admin ? QStringLiteral("kelpu") : QStringLiteral("7737"));
                password->accept();
            } else if (auto *settings = qobject_cast<TFkihonset *>(modal)) {
                seen << QStringLiteral("基本設定");
                settings->findChild<QLineEdit *>(QStringLiteral("SyozokuName"))->setText(QStringLiteral("第一小学校"));
                if (database.type == EngineType::Local) {
                    settings->findChild<QLineEdit *>(QStringLiteral("DataPath"))->setText(dataPath);
                } else {
                    // DBType1 selects the server engine, whose host, port, database, user and
                    // password fields are then filled from the test database.
                    settings->findChild<QRadioButton *>(QStringLiteral("DBType1"))->click();
                    settings->findChild<QLineEdit *>(QStringLiteral("HostName"))->setText(database.serverHost());
                    settings->findChild<QLineEdit *>(QStringLiteral("PortNo"))->setText(QString::number(database.port));
                    settings->findChild<QLineEdit *>(QStringLiteral("DataBaseName"))->setText(database.databaseName);
                    settings->findChild<QLineEdit *>(QStringLiteral("UserName"))->setText(database.userName);
                    settings->findChild<QLineEdit *>(QStringLiteral("UserPW"))->setText(database.password);
                }
                settings->findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                seen << QStringLiteral("box:") + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        driver.start(20);
        openWindow();
        // With null prompts the window uses its real dialogs.
        w().setPrompts(nullptr);
        w().show();
        QVERIFY(w().FormShow());
        driver.stop();

        QStringList expected = {QStringLiteral("管理者"), QStringLiteral("基本設定")};
        // Only a local engine shows a confirmation between the settings and the user password.
        if (local())
            expected << QStringLiteral("confirm");
        expected << QStringLiteral("利用者");
        QCOMPARE(seen, expected);
        QCOMPARE(informed, QStringList{QStringLiteral("マスタデータの登録が済んでいないようです．\n"
                                                      "管理者メニューでマスタ登録を済ませてください．")});
        QCOMPARE(w().windowTitle(), QStringLiteral("Pelmora－第一小学校"));
        QCOMPARE(w().state(), TForm_main::State::Running);
        // students.db in the new folder shows that the local data was created where the dialog
        // pointed.
        if (local())
            QVERIFY(QFileInfo(QDir(dataPath).filePath(QStringLiteral("students.db"))).exists());
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
