// The shell's dialogs offscreen: the password dialog's retries, the settings
// dialog's fills, checks and password rules, the year dialog, the about box,
// and the launch helper's release.
#include "app/settings/KihonSettings.h"
#include "app/settings/PasswordHash.h"
#include "windows/LaunchWindow.h"
#include "app/windows/TAboutBox.h"
#include "app/windows/TFkihonset.h"
#include "app/windows/TForm_Input.h"
#include "app/windows/TPasswordDlg.h"
#include "data/era/EraFormat.h"
#include "text/KanaWidth.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace pelmora;

namespace {

// Counts every construction in created so a test can tell a new window from one brought forward.
// The counter is never reset, so tests compare against a value read beforehand.
class ProbeDialog : public QDialog
{
public:
    explicit ProbeDialog(QWidget *parent = nullptr) : QDialog(parent) { ++created; }
    static inline int created = 0;
};

// Looks up a child edit by object name; QObject::findChild gives nullptr when no such edit exists.
QLineEdit *editNamed(QWidget &w, const char *name)
{
    return w.findChild<QLineEdit *>(QString::fromLatin1(name));
}

} // namespace

class TestShellDialogs : public QObject
{
    Q_OBJECT

    QStringList m_warnings;
    QTemporaryDir m_dir;

    QString folder() const { return m_dir.path(); }
    QString defaultDataPath() const { return m_dir.filePath(QStringLiteral("data")); }

    // Clears the edit first so the typed keys replace its text instead of adding to it.
    void type(QLineEdit *edit, const QString &text)
    {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

private Q_SLOTS:
    // Deletes the settings file in the shared folder before each test so every test begins as a
    // first start.
    void init()
    {
        m_warnings.clear();
        prompts().warn = [this](QWidget *, const QString &text) { m_warnings << text; };
        QFile::remove(KihonSettings(folder()).filePath());
    }

    void wrongPasswordThreeTimesThenRight()
    {
        KihonRecord stored;
        stored.passwordHash = passwordHash::make(QStringLiteral("Haru26"));
        TPasswordDlg dlg;
        dlg.setWord(QStringLiteral("利用者"));
        // The dialog accepts a text only when the stored hash does, so the check runs through the
        // same acceptsPassword as the real settings.
        dlg.setExpected([&stored](const QString &t) { return stored.acceptsPassword(t); });
        dlg.show();
        QCOMPARE(dlg.windowTitle(), QStringLiteral("ユーザー認証"));
        // The word given to setWord is placed in front of the label's fixed text.
        QVERIFY(dlg.findChild<QLabel *>()->text() == QStringLiteral("利用者パスワードの入力"));
        QLineEdit *edit = dlg.passwordEdit();
        QCOMPARE(edit->echoMode(), QLineEdit::Password);

        // The comparison is exact: another case is another password.
        for (const QString &wrong : {QStringLiteral("haru26"), QStringLiteral("7737"), QStringLiteral("Haru2")}) {
            type(edit, wrong);
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(dlg.isVisible());
            // After each refusal the dialog stays open and the whole wrong text is selected.
            QCOMPARE(edit->selectedText(), wrong);
        }
        // Each of the three attempts gives the same warning once.
        QCOMPARE(m_warnings, QStringList(3, QStringLiteral("パスワードが違います")));

        type(edit, QStringLiteral("Haru26"));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QVERIFY(!dlg.isVisible());
        // The right password is accepted without a fourth warning.
        QCOMPARE(m_warnings.size(), 3);
    }

    // The timer closes the modal dialog as soon as it runs. CheckPassword then returns false, even
    // with a check that accepts any text, and it gives no warning and leaves no window held by the
    // launch helper.
    void cancelledPasswordGivesNoAndReleasesTheDialog()
    {
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        QVERIFY(!TPasswordDlg::CheckPassword(nullptr, QStringLiteral("管理者"), [](const QString &) { return true; }));
        QVERIFY(launchedWindow<TPasswordDlg>().isNull());
        QVERIFY(m_warnings.isEmpty());
    }

    // The dialog is built on a folder with no settings file. Its edits show the defaults, the
    // three password edits are empty and masked, and the local engine is selected.
    void settingsDialogFillsEmptyEditsAndShowsNoPassword()
    {
        KihonSettings settings(folder());
        TFkihonset dlg(settings, defaultDataPath());
        QCOMPARE(dlg.windowTitle(), QStringLiteral("基本設定"));
        QCOMPARE(editNamed(dlg, "SyozokuName")->text(), QString());
        QCOMPARE(editNamed(dlg, "DataPath")->text(), defaultDataPath());
        QCOMPARE(editNamed(dlg, "UserName")->text(), QStringLiteral("USER"));
        QCOMPARE(editNamed(dlg, "PortNo")->text(), QStringLiteral("12005"));
        QCOMPARE(editNamed(dlg, "DataBaseName")->text(), QStringLiteral("STUDENTS"));
        for (const char *name : {"Password", "AdminPassword", "UserPW"}) {
            QCOMPARE(editNamed(dlg, name)->text(), QString());
            QCOMPARE(editNamed(dlg, name)->echoMode(), QLineEdit::Password);
        }
        QVERIFY(dlg.findChild<QRadioButton *>(QStringLiteral("DBType0"))->isChecked());
        // The fills are stored only on confirmation.
        QVERIFY(settings.isFirstStart());
    }

    // Each row sets the school name, the data path and the engine. An empty message means the
    // confirmation must be accepted; otherwise the exact warning and the name of the edit that
    // gets focus are given.
    void confirmChecksTheNameAndTheLocalPath_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("server");
        QTest::addColumn<QString>("message");    // empty: accepted
        QTest::addColumn<QString>("focus");
        QTest::newRow("name empty") << QString() << QStringLiteral("/srv/data") << false
                                    << QStringLiteral("所属名は必ず入力してください。") << QStringLiteral("SyozokuName");
        // A full-width space followed by a half-width space counts as blank, just like an empty
        // name.
        QTest::newRow("name blank") << QStringLiteral("　 ") << QStringLiteral("/srv/data") << false
                                    << QStringLiteral("所属名は必ず入力してください。") << QStringLiteral("SyozokuName");
        QTest::newRow("local path empty")
            << QStringLiteral("第一小") << QString() << false
            << QStringLiteral("ローカルデータベースエンジンを使用する場合、データパス名は必ず入力してください。")
            << QStringLiteral("DataPath");
        // The data path is required only for the local engine, so an empty path with the server
        // engine is accepted.
        QTest::newRow("server path empty") << QStringLiteral("第一小") << QString() << true << QString() << QString();
        QTest::newRow("local path given") << QStringLiteral("第一小") << QStringLiteral("/srv/data") << false << QString()
                                          << QString();
    }
    void confirmChecksTheNameAndTheLocalPath()
    {
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(bool, server);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        KihonSettings settings(folder());
        TFkihonset dlg(settings, defaultDataPath());
        dlg.show();
        editNamed(dlg, "SyozokuName")->setText(name);
        editNamed(dlg, "DataPath")->setText(path);
        if (server)
            dlg.findChild<QRadioButton *>(QStringLiteral("DBType1"))->click();
        dlg.findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();

        // An accepted row stores the engine and the path exactly as given, together with the
        // first-start defaults.
        if (message.isEmpty()) {
            QCOMPARE(dlg.result(), int(QDialog::Accepted));
            QVERIFY(m_warnings.isEmpty());
            const KihonRecord stored = settings.read();
            QCOMPARE(stored.isLocal(), !server);
            QCOMPARE(stored.dataPath, path);
            // Defaults of a first row.
            QVERIFY(stored.acceptsAdminPassword(QStringLiteral("kelpu")));
            QVERIFY(stored.acceptsPassword(QStringLiteral("7737")));
            QCOMPARE(stored.portNo, 12005);
            QCOMPARE(stored.userName, QStringLiteral("USER"));
        } else {
            // A refused row gives exactly one warning, keeps the dialog open, moves focus to the
            // named edit and writes no settings file.
            QCOMPARE(m_warnings, QStringList{message});
            QVERIFY(dlg.isVisible());
            QCOMPARE(dlg.focusWidget()->objectName(), focus);
            QVERIFY(settings.isFirstStart());
        }
    }

    // The user password is left empty and only the administrator password is typed. The user hash
    // must stay the same, the new administrator password replaces the default one, and its plain
    // text must not appear in the file.
    void emptyPasswordKeepsTheStoredOneAndATypedOneReplacesIt()
    {
        KihonSettings settings(folder());
        KihonRecord first = KihonRecord::firstStart(defaultDataPath());
        first.syozokuName = QStringLiteral("第一小");
        settings.write(first);
        const QString userHash = settings.read().passwordHash;

        TFkihonset dlg(settings, defaultDataPath());
        dlg.show();
        type(editNamed(dlg, "AdminPassword"), QStringLiteral("Kanri9"));
        dlg.findChild<QPushButton *>(QStringLiteral("Btn_OK"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));

        const KihonRecord stored = settings.read();
        QCOMPARE(stored.passwordHash, userHash);
        QVERIFY(stored.acceptsAdminPassword(QStringLiteral("Kanri9")));
        QVERIFY(!stored.acceptsAdminPassword(QStringLiteral("kelpu")));
        QVERIFY(!QFile(settings.filePath()).readAll().contains("Kanri9"));
    }

    // The name, the user password and the engine are all changed, then Cancel is pressed. The
    // stored record must still hold the first values and the default password.
    void cancelDropsEveryChange()
    {
        KihonSettings settings(folder());
        KihonRecord first = KihonRecord::firstStart(defaultDataPath());
        first.syozokuName = QStringLiteral("第一小");
        settings.write(first);

        TFkihonset dlg(settings, defaultDataPath());
        dlg.show();
        editNamed(dlg, "SyozokuName")->setText(QStringLiteral("別の学校"));
        type(editNamed(dlg, "Password"), QStringLiteral("zzz"));
        dlg.findChild<QRadioButton *>(QStringLiteral("DBType1"))->click();
        dlg.findChild<QPushButton *>(QStringLiteral("Btn_Cancel"))->click();
        QCOMPARE(dlg.result(), int(QDialog::Rejected));

        const KihonRecord stored = settings.read();
        QCOMPARE(stored.syozokuName, QStringLiteral("第一小"));
        QVERIFY(stored.isLocal());
        QVERIFY(stored.acceptsPassword(QStringLiteral("7737")));
    }

    void browsedFolderIsRememberedForAnEmptyPath()
    {
        KihonSettings settings(folder());
        TFkihonset dlg(settings, defaultDataPath());
        QString askedCaption;
        // The folder chooser is replaced so that Browse returns a fixed folder and records the
        // caption it was asked with.
        dlg.setFolderChooser([&](QWidget *, const QString &caption) {
            askedCaption = caption;
            return QStringLiteral("/srv/school/data");
        });
        dlg.show();
        dlg.activateWindow();
        // The dialog is made active before the test, because the check that follows depends on
        // focus moving between edits.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        dlg.findChild<QPushButton *>(QStringLiteral("Btn_Browse"))->click();
        QLineEdit *path = editNamed(dlg, "DataPath");
        QCOMPARE(askedCaption, QStringLiteral("データ保存フォルダの選択"));
        QCOMPARE(path->text(), QStringLiteral("/srv/school/data"));

        // After the path is cleared, moving focus away and back puts the browsed folder into the
        // empty edit again.
        path->clear();
        editNamed(dlg, "SyozokuName")->setFocus();
        path->setFocus();
        QCOMPARE(path->text(), QStringLiteral("/srv/school/data"));
    }

    void yearDialogReadsWesternAndEraYears_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("year");
        // The dialog takes only this school year and the next.
        const int year = schoolYearOf(QDate::currentDate());
        QTest::newRow("western") << QString::number(year) << year;
        // Full-width digits followed by 年 read as the same western year.
        QTest::newRow("with 年") << text::toFullWidthAscii(QString::number(year)) + u'年' << year;
        // A 令和 year is the western year minus 2018; the R form reads the following year the same
        // way.
        QTest::newRow("era") << QStringLiteral("令和%1").arg(year - 2018) << year;
        QTest::newRow("era letter") << QStringLiteral("R%1").arg(year + 1 - 2018) << year + 1;
        // An empty edit is accepted and gives year 0.
        QTest::newRow("empty") << QString() << 0;
    }
    void yearDialogReadsWesternAndEraYears()
    {
        QFETCH(QString, typed);
        QFETCH(int, year);
        TForm_Input dlg;
        QCOMPARE(dlg.windowTitle(), QStringLiteral("処理年度の設定"));
        dlg.show();
        dlg.yearEdit()->setText(typed);
        dlg.accept();
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.year(), year);
    }

    void yearDialogRefusesTextThatIsNoYear()
    {
        TForm_Input dlg;
        dlg.show();
        // Text that is no year is refused with exactly one warning that quotes the typed text, and
        // the dialog stays open.
        dlg.yearEdit()->setText(QStringLiteral("来年"));
        dlg.accept();
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY(m_warnings.first().contains(QStringLiteral("来年")));
        dlg.yearEdit()->setText(QStringLiteral("令和8"));
        dlg.reject();
        // A valid era year is typed but the dialog is cancelled, so year() stays 0.
        QCOMPARE(dlg.year(), 0);   // cancelled: nothing to do
    }

    void aboutBoxShowsTheVersionText()
    {
        TAboutBox box;
        box.setVersion(QStringLiteral("Version 0.1.0"));
        QCOMPARE(box.windowTitle(), QStringLiteral("バージョン情報"));
        QCOMPARE(box.findChild<QLabel *>(QStringLiteral("Version"))->text(), QStringLiteral("Version 0.1.0"));
    }

    // The setup step throws after the dialog is made. The error reaches the caller, and the helper
    // no longer holds the dialog.
    void launchReleasesTheWindowAlsoAfterAnError()
    {
        QPointer<ProbeDialog> made;
        try {
            launchWindow<ProbeDialog>([&] { return made = new ProbeDialog; },
                                      [](ProbeDialog &) { throw std::runtime_error("setup failed"); });
            QFAIL("the error was swallowed");
        } catch (const std::runtime_error &) {
        }
        QVERIFY(launchedWindow<ProbeDialog>().isNull());
        // Running the deferred deletes destroys the dialog, which the QPointer then shows as null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(made.isNull());

        // The next launch starts afresh; a launch from inside an open one
        // brings that one forward instead of a second copy.
        const int before = ProbeDialog::created;
        // The nested launch runs inside the outer dialog's event loop. It returns Rejected without
        // constructing a second ProbeDialog, then the outer dialog is accepted through the helper.
        int nested = -1;
        QTimer::singleShot(0, [&] {
            nested = launchWindow<ProbeDialog>([] { return new ProbeDialog; });
            launchedWindow<ProbeDialog>()->accept();
        });
        QCOMPARE(launchWindow<ProbeDialog>([] { return new ProbeDialog; }), int(QDialog::Accepted));
        QCOMPARE(ProbeDialog::created, before + 1);
        QCOMPARE(nested, int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestShellDialogs)
#include "tst_shell_dialogs.moc"
