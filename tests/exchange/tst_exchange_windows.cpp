// The exchange windows offscreen, on both engines: the import window's main
// path and its messages, the export window, the roster file window and the
// health-check roster window.
#include "MjkTestFile.h"
#include "EmptyRegister.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "exchange/windows/TForm_Export.h"
#include "exchange/windows/TForm_Import.h"
#include "exchange/windows/TForm_KensinMeibo.h"
#include "exchange/windows/TForm_NameFileSave.h"
#include "sample/SampleMjkFile.h"
#include "widgets/DesktopOpen.h"
#include "widgets/Prompts.h"
#include "widgets/WidgetTexts.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

using namespace pelmora;

// Each test gets a fresh empty register in init and drops it in cleanup. Prompts and the desktop
// opener are replaced once in initTestCase, so messages collect in m_warnings and m_notes instead
// of showing dialogs.
class TestExchangeWindows : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by openEmptyRegister in init and reset in cleanup, so no test sees rows left by the
    // one before.
    std::unique_ptr<DataSession> m_session;
    QStringList m_warnings, m_notes;
    QList<QUrl> m_opened;   // what the desktop was asked to open; no program takes it here

    DataSession &s() { return *m_session; }
    // Counts the rows of one table in the open session; the table name is pasted into the SQL
    // text, so only fixed names are passed.
    int count(const QString &table) { return s().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // Writes content under the temporary folder and returns the path even when the open fails, so
    // a failed write shows up later as a missing file.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(content);
        return path;
    }

    // Finds a control by object name; an unknown name ends the run with qFatal instead of a null
    // pointer crash later on.
    template <typename T>
    static T *child(QWidget &window, const char *name)
    {
        T *w = window.findChild<T *>(QString::fromLatin1(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The export writes to the desktop, or to the home folder when there is none.
        qputenv("HOME", m_dir.path().toLocal8Bit());
        // Settings also go under the temporary folder, so the windows do not read or write a real
        // configuration.
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(u"config"_qs).toLocal8Bit());
        prompts().warn = [this](QWidget *, const QString &text) { m_warnings << text; };
        prompts().inform = [this](QWidget *, const QString &text) { m_notes << text; };
        // Returning false reports that nothing opened the URL, which healthRosterWrittenThenClosed
        // relies on to see the warning about having no spreadsheet program.
        desktopOpener() = [this](const QUrl &url) {
            m_opened << url;
            return false;
        };
    }
    void init()
    {
        m_warnings.clear();
        m_notes.clear();
        m_opened.clear();
        QString error;
        // openEmptyRegister fills m_session; on failure its error text becomes the failure
        // message.
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup()
    {
        m_session.reset();
    }

    void importRunsAndCounts();
    void importMessages_data();
    void importMessages();
    void exportWritesToTheDesktop_data();
    void exportWritesToTheDesktop();
    void failedExportSaysSoAndKeepsThePreviousFile();
    void rosterFilesIntoTheChosenFolder();
    void healthRosterBoxes_data();
    void healthRosterBoxes();
    void healthRosterWrittenThenClosed();
};

void TestExchangeWindows::importRunsAndCounts()
{
    // The checks below expect this sample file to import 120 pupils.
    const QString path = writeFile(u"見本.csv"_qs, sample::makeSampleMjkFile({120, 6, 2026, 3}));
    TForm_Import window(s());
    QCOMPARE(window.windowTitle(), u"MJKデータの取り込み"_qs);
    // The path is given with native separators, the way a user would type it.
    child<QLineEdit>(window, "Edit1")->setText(QDir::toNativeSeparators(path));
    // The checks right after the click expect the import to be finished and Button2 to be enabled
    // again.
    QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);

    QVERIFY2(m_warnings.isEmpty() && m_notes.isEmpty(), qPrintable((m_warnings + m_notes).join(u'\n')));
    QVERIFY(!window.isRunning());
    QVERIFY(child<QPushButton>(window, "Button2")->isEnabled());
    const QString status = child<QStatusBar>(window, "StatusBar1")->currentMessage();
    QVERIFY2(status.startsWith(u"取り込みが終わりました（登録：地区 "_qs), qPrintable(status));
    // The parent count in the status line must equal the rows in parent_mst, whatever number the
    // sample produced.
    QVERIFY2(status.contains(QStringLiteral("保護者 %1件、児童生徒 120件").arg(count(u"parent_mst"_qs))),
             qPrintable(status));
    QVERIFY2(status.contains(u"バックアップを作成しました: "_qs), qPrintable(status));   // where it went
    QCOMPARE(count(u"student_mst"_qs), 120);
    QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->rowCount(), 120);
    QCOMPARE(child<QTableView>(window, "DBGrid1")->model()->columnCount(), 44);
    QCOMPARE(child<QTableView>(window, "DBGrid2")->model()->rowCount(), 120);   // the pupil step's rows

    // Run again: nothing new, and the window says so.
    QTest::mouseClick(child<QPushButton>(window, "Button2"), Qt::LeftButton);
    QVERIFY(child<QStatusBar>(window, "StatusBar1")->currentMessage().contains(u"児童生徒 0件）"_qs));
    QCOMPARE(count(u"student_mst"_qs), 120);
}

void TestExchangeWindows::importMessages_data()
{
    QTest::addColumn<QByteArray>("content");   // empty: no path at all
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("warningStart");
    QTest::addColumn<int>("pupils");

    using test::mjkFile;
    using test::mjkPupil;
    // With empty content Edit1 stays unset, so Button2 runs with no path, and it must give the
    // same note as a CSV of another kind.
    QTest::newRow("empty path") << QByteArray() << u"インポートできるファイルではないようです"_qs << QString() << 0;
    QTest::newRow("another CSV") << QByteArray("id,name\r\n1,x\r\n") << u"インポートできるファイルではないようです"_qs
                                 << QString() << 0;
    // mjkFile with no rows writes the header line only.
    QTest::newRow("header only") << mjkFile({}) << u"インポートできるデータがないようです"_qs << QString() << 0;
    QTest::newRow("bad grade") << mjkFile({mjkPupil(), mjkPupil({{u"名"_qs, u"次郎"_qs}, {u"学"_qs, u"二"_qs}})})
                               << QString() << u"3 行目の列「学」の値「二」は整数ではありません。"_qs << 1;
}

void TestExchangeWindows::importMessages()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, note);
    QFETCH(QString, warningStart);
    QFETCH(int, pupils);

    TForm_Import window(s());
    if (!content.isEmpty())
        child<QLineEdit>(window, "Edit1")->setText(writeFile(u"file.csv"_qs, content));
    child<QPushButton>(window, "Button2")->click();

    // Either one note or none, and at most one warning, so a case cannot raise extra messages
    // unnoticed.
    QCOMPARE(m_notes, note.isEmpty() ? QStringList() : QStringList{note});
    QCOMPARE(m_warnings.size(), warningStart.isEmpty() ? 0 : 1);
    if (!warningStart.isEmpty()) {
        QVERIFY2(m_warnings.first().startsWith(warningStart), qPrintable(m_warnings.first()));
        QVERIFY(child<QStatusBar>(window, "StatusBar1")->currentMessage().startsWith(u"取り込みを中止しました"_qs));
    }
    // The pupil count shows how much of the file reached the register.
    QCOMPARE(count(u"student_mst"_qs), pupils);
}

void TestExchangeWindows::exportWritesToTheDesktop_data()
{
    QTest::addColumn<bool>("desktopFolder");
    QTest::addColumn<QString>("folder");   // where the file goes, under the home folder
    QTest::addColumn<QString>("said");
    // The desktop row creates a Desktop folder under the home folder set in initTestCase; the
    // other row leaves it out, so the export falls back to the home folder.
    QTest::newRow("desktop") << true << u"Desktop"_qs << u"デスクトップに出力しました。"_qs;
    QTest::newRow("no desktop folder") << false << QString()
                                       << u"ホームフォルダに出力しました（デスクトップのフォルダがありません）。"_qs;
}

void TestExchangeWindows::exportWritesToTheDesktop()
{
    QFETCH(bool, desktopFolder);
    QFETCH(QString, folder);
    QFETCH(QString, said);
    QDir home(m_dir.path());
    if (desktopFolder)
        QVERIFY(home.mkdir(u"Desktop"_qs));
    // The guard removes Desktop when the function ends, so the next row starts without it whatever
    // the outcome.
    const auto removeDesktop = qScopeGuard([&home] { QDir(home.filePath(u"Desktop"_qs)).removeRecursively(); });

    // The import gives the export 30 pupils to write, which the label and the 31 lines checked
    // below follow from.
    sample::SampleMjkOptions sample{30, 3, 2026, 3};
    TForm_Import importer(s());
    child<QLineEdit>(importer, "Edit1")->setText(writeFile(u"見本.csv"_qs, sample::makeSampleMjkFile(sample)));
    child<QPushButton>(importer, "Button2")->click();

    // The number passed to TForm_Export sets the grade named on the second radio button, as the
    // window built with 6 shows.
    TForm_Export window(s(), 3);
    QCOMPARE(window.windowTitle(), u"データエクスポート"_qs);
    const QList<QRadioButton *> radios = window.findChildren<QRadioButton *>();
    QCOMPARE(radios.size(), 2);
    QCOMPARE(radios.at(0)->text(), u"全学年"_qs);
    QVERIFY(radios.at(0)->isChecked());
    QCOMPARE(radios.at(1)->text(), u"３年のみ"_qs);
    QCOMPARE(TForm_Export(s(), 6).findChildren<QRadioButton *>().at(1)->text(), u"６年のみ"_qs);

    // All grades is checked by default, so the export writes every pupil.
    child<QPushButton>(window, "Btn_Export")->click();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
    // folder is empty in the no-desktop row, so the file is expected directly in the home folder.
    const QString path = QDir(home.filePath(folder)).filePath(u"児童生徒data.csv"_qs);
    QCOMPARE(child<QLabel>(window, "Label1")->text(),
             said + u'\n' + QDir::toNativeSeparators(path) + u"（児童生徒 30件）"_qs);
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll().count("\r\n"), 31);
    // The written file is removed so that the next row or test does not find it.
    QVERIFY(written.remove());
}

void TestExchangeWindows::failedExportSaysSoAndKeepsThePreviousFile()
{
    TForm_Import importer(s());
    child<QLineEdit>(importer, "Edit1")->setText(writeFile(u"見本.csv"_qs, sample::makeSampleMjkFile({30, 3, 2026, 3})));
    child<QPushButton>(importer, "Button2")->click();
    // Giving the newest pupil this name makes CP932 encoding fail during the export, and the
    // warning must quote the name.
    s().exec(u"UPDATE student_mst SET MEI = :M WHERE STUDENT_ID = (SELECT MAX(STUDENT_ID) FROM student_mst)"_qs,
             {{u":M"_qs, u"𠮷男"_qs}});   // no CP932 form
    const QString path = writeFile(u"児童生徒data.csv"_qs, "previous export\r\n");   // no desktop: the home folder

    // The label must name the file that was not rewritten, and the earlier content must survive
    // byte for byte.
    TForm_Export window(s(), 3);
    child<QPushButton>(window, "Btn_Export")->click();
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(u"𠮷男"_qs), qPrintable(m_warnings.first()));
    QCOMPARE(child<QLabel>(window, "Label1")->text(),
             u"出力を中止しました。ファイルは書き換えていません。\n"_qs + QDir::toNativeSeparators(path));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("previous export\r\n"));
}

void TestExchangeWindows::rosterFilesIntoTheChosenFolder()
{
    TForm_Import importer(s());
    child<QLineEdit>(importer, "Edit1")->setText(writeFile(u"見本.csv"_qs, sample::makeSampleMjkFile({40, 6, 2026, 3})));
    child<QPushButton>(importer, "Button2")->click();

    // The save button stays disabled until Edit1 holds a folder.
    TForm_NameFileSave window(s(), 6);
    QCOMPARE(window.windowTitle(), u"教科書システム用名簿ファイル出力"_qs);
    QPushButton *save = child<QPushButton>(window, "Btn_FileSave");
    QVERIFY(!save->isEnabled());
    const QString folder = m_dir.filePath(u"rosters"_qs);
    child<QLineEdit>(window, "Edit1")->setText(folder);
    QVERIFY(save->isEnabled());

    save->click();   // the folder does not exist yet: the window says so and stays
    QCOMPARE(m_warnings.size(), 1);
    // Rejected shows that the dialog has not closed after the warning.
    QCOMPARE(window.result(), int(QDialog::Rejected));

    QVERIFY(QDir().mkpath(folder));
    // With the folder now present, the second click saves and accepts, and one note gives the
    // range of file names and the folder.
    save->click();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(QDir(folder).entryList({u"*.txt"_qs}, QDir::Files).size(), 6);   // six grades of one class each
    QCOMPARE(m_notes, QStringList{u"名簿ファイルを 6件出力しました（1-1.txt 〜 6-1.txt）。\n"_qs
                                  + QDir::toNativeSeparators(folder)});
}

void TestExchangeWindows::healthRosterBoxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ticked");
    // shown and ticked are six flags for grades 1 to 6, one character each: shown marks visible
    // boxes and ticked marks checked ones.
    QTest::newRow("elementary") << u"小学校"_qs << "111111" << "000101";
    QTest::newRow("junior high") << u"中学校"_qs << "111000" << "010000";
    QTest::newRow("other") << QString() << "111111" << "000000";
}

void TestExchangeWindows::healthRosterBoxes()
{
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    QFETCH(QString, ticked);
    SchoolInfo school;
    school.kind = kind;
    TForm_KensinMeibo window(s(), school);
    QCOMPARE(window.windowTitle(), u"検診用名簿出力"_qs);
    QString seen, ticks;
    for (int g = 1; g <= 6; ++g) {
        // Boxes are found by the names CheckBox1 to CheckBox6, and each must be the same object
        // that gradeBox returns for that grade.
        const QCheckBox *box = child<QCheckBox>(window, QStringLiteral("CheckBox%1").arg(g).toLatin1().constData());
        QCOMPARE(box, window.gradeBox(g));
        // isHidden is used rather than isVisible: the window is never shown, so isVisible would be
        // false for every box.
        seen += box->isHidden() ? u'0' : u'1';
        ticks += box->isChecked() ? u'1' : u'0';
    }
    QCOMPARE(seen, shown);
    QCOMPARE(ticks, ticked);
}

void TestExchangeWindows::healthRosterWrittenThenClosed()
{
    test::TestSchool register_(s());
    // Classes are set up in grades 2 and 4; an elementary school ticks grades 4 and 6 by default,
    // so only the grade 4 pupils go into the motor roster.
    register_.classRoom(2, u"1"_qs).classRoom(4, u"1"_qs);
    register_.pupils(2, u"1"_qs, 3, true).pupils(4, u"1"_qs, 2, false);
    SchoolInfo school;
    school.kind = u"小学校"_qs;
    school.name = u"千代田小学校"_qs;
    TForm_KensinMeibo window(s(), school);
    QString suggested;
    QString answer;
    // The chooser replaces the save dialog: it records the suggested path and returns answer, and
    // while answer is empty the save counts as cancelled.
    window.setPathChooser([&](QWidget *, const QString &path) {
        suggested = path;
        return answer;
    });

    // A cancelled save writes nothing and keeps the window open.
    child<QPushButton>(window, "Btn_Kenkou")->click();
    QCOMPARE(QFileInfo(suggested).fileName(), u"健康づくり協会提出用名簿.xlsx"_qs);
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(m_notes.isEmpty());

    // ４年生 and ６年生 ticked: the two fourth-graders.
    answer = m_dir.filePath(u"motor.xlsx"_qs);
    // The motor button suggests its own file name and, once a path comes back, writes the workbook
    // and accepts the dialog.
    child<QPushButton>(window, "Btn_Undouki")->click();
    QCOMPARE(QFileInfo(suggested).fileName(), u"運動器検診用名簿.xlsx"_qs);
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QVERIFY(QFile::exists(answer));
    QCOMPARE(m_notes, QStringList{u"2 名の名簿をファイル「%1」に書き出しました。"_qs.arg(QDir::toNativeSeparators(answer))});
    // Without a spreadsheet program the workbook stays where it was saved, and the clerk is told.
    QCOMPARE(m_opened, QList<QUrl>{QUrl::fromLocalFile(answer)});
    QCOMPARE(m_warnings, QStringList{QString::fromUtf8(widgetTexts::NoSpreadsheetProgram).arg(QDir::toNativeSeparators(answer))});
}

// QTEST_MAIN builds a full QApplication, which the windows need, unlike the GUI-less tests.
QTEST_MAIN(TestExchangeWindows)
#include "tst_exchange_windows.moc"
