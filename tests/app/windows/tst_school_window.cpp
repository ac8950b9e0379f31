// The school information window on both engines: the first row, the close
// checks, a required field refused with its name while the row stays in
// edit, and the school kind that the next command already sees.
#include "ScriptedPrompts.h"
#include "TestEngine.h"

#include "windows/CommandRegistry.h"
#include "windows/LaunchWindow.h"
#include "app/windows/ShellCommands.h"
#include "app/windows/TForm_Schoolinfo.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using namespace pelmora;

namespace {

// Every field of a complete school row, by the edits' names.
const QList<QPair<QString, QString>> &completeRow()
{
    // The row is built once and shared by every test. fill() walks it in this order, passing each
    // name to TForm_Schoolinfo::edit and writing straight into the edit it returns.
    static const QList<QPair<QString, QString>> row = {
        {QStringLiteral("SCHOOL_ID"), QStringLiteral("1301")},
        {QStringLiteral("SCHOOL_NAME"), QStringLiteral("千代田第一小学校")},
        {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")},
        {QStringLiteral("ADDRESS"), QStringLiteral("東京都千代田区千代田1-1")},
        {QStringLiteral("TEL"), QStringLiteral("03-0000-0001")},
        {QStringLiteral("FAX"), QStringLiteral("03-0000-0002")},
        {QStringLiteral("PRINCIPAL"), QStringLiteral("山田 太郎")},
    };
    return row;
}

} // namespace

class TestSchoolWindow : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    QStringList m_warnings;

    // Writes every value of completeRow() and leaves only the field named by except empty. With
    // the default empty except no name matches, so the whole row is filled; fill(w, "TEL") writes
    // six values and clears TEL.
    void fill(TForm_Schoolinfo &w, const QString &except = {})
    {
        for (const auto &[field, value] : completeRow())
            w.edit(field)->setText(field == except ? QString() : value);
    }

    // Counts stored rows straight from school_mst through the session, so a result of zero shows
    // that a refused close wrote nothing.
    int schoolRows() { return m_session->scalar(QStringLiteral("SELECT COUNT(*) FROM school_mst")).toInt(); }

private Q_SLOTS:
    // Each test gets its own session on a fresh database with the schema run on it. A thrown Error
    // fails the test with its message, and warnings are collected in m_warnings so their exact
    // texts can be compared without a message box.
    void init()
    {
        m_session = std::make_unique<DataSession>();
        try {
            m_session->configure(test::freshDatabase(m_dir));
            SchemaRoutine(*m_session).run();
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
        m_warnings.clear();
        prompts().warn = [this](QWidget *, const QString &text) { m_warnings << text; };
    }
    // Drops the session after each test so the next init builds a new one.
    void cleanup() { m_session.reset(); }

    // On an empty table the window opens in insert mode with the default kind. A close with TEL
    // empty must keep every typed value, and a second close with TEL filled must store the row.
    void firstUseRefusesAnEmptyRequiredFieldByName()
    {
        TForm_Schoolinfo w(*m_session);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("学校情報"));
        QCOMPARE(w.kindCombo()->currentText(), QStringLiteral("小学校"));
        QVERIFY(w.model().isInserting());

        fill(w, QStringLiteral("TEL"));
        w.findChild<QPushButton *>(QStringLiteral("Btn_Close"))->click();
        // Exactly one warning is given, and it names the field by its label 電話番号 rather than by
        // the column name TEL.
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(QStringLiteral("電話番号")), qPrintable(m_warnings.first()));
        QVERIFY(w.isVisible());
        QVERIFY(w.model().isInserting());   // still in edit, nothing lost
        // Focus is moved to the refused edit so the user can type into it at once.
        QCOMPARE(w.focusWidget(), w.edit(QStringLiteral("TEL")));
        QCOMPARE(w.edit(QStringLiteral("SCHOOL_NAME"))->text(), QStringLiteral("千代田第一小学校"));
        QCOMPARE(schoolRows(), 0);

        // Once TEL is filled, the same close button saves the row and the window hides.
        w.edit(QStringLiteral("TEL"))->setText(QStringLiteral("03-0000-0001"));
        w.findChild<QPushButton *>(QStringLiteral("Btn_Close"))->click();
        QVERIFY(!w.isVisible());
        QVERIFY(!m_session->isOpen());   // closing the window closes the data session
        // The default kind shown when the window opened is what the stored row carries.
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT KIND FROM school_mst")).toString(), QStringLiteral("小学校"));
    }

    // Each row empties or spoils one field of an otherwise complete row. The message only has to
    // be contained in the warning, so the last row checks just the field's label.
    void closeChecks_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");   // or a part of it
        QTest::newRow("code empty") << QStringLiteral("SCHOOL_ID") << QString()
                                    << QStringLiteral("所属電算コードが入力されていません");
        QTest::newRow("name empty") << QStringLiteral("SCHOOL_NAME") << QString()
                                    << QStringLiteral("学校の名称は必ず入力してください");
        QTest::newRow("code not a number") << QStringLiteral("SCHOOL_ID") << QStringLiteral("13A")
                                           << QStringLiteral("所属電算コード");
    }
    // Calls reject() instead of the close button. In every case the window stays open, exactly one
    // warning is given, focus lands on the spoiled field and no row is stored.
    void closeChecks()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        TForm_Schoolinfo w(*m_session);
        w.show();
        fill(w);
        w.edit(field)->setText(value);
        w.reject();   // the close box and Esc go through the same checks
        QVERIFY(w.isVisible());
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings.first().contains(message), qPrintable(m_warnings.first()));
        QCOMPARE(w.focusWidget(), w.edit(field));
        QCOMPARE(schoolRows(), 0);
    }

    // Keys are typed one at a time so the edit's own input handling runs. The hyphen stays visible
    // while typing, but the stored ZIPCODE has it removed: "123-4567" is saved as "1234567".
    void postalCodeTypedWithItsHyphen()
    {
        TForm_Schoolinfo w(*m_session);
        w.show();
        fill(w);
        QLineEdit *zip = w.edit(QStringLiteral("ZIPCODE"));
        zip->clear();
        QTest::keyClicks(zip, QStringLiteral("123-4567"));
        QCOMPARE(zip->text(), QStringLiteral("123-4567"));
        w.accept();
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join(u'\n')));
        QVERIFY(!w.isVisible());
        QCOMPARE(m_session->scalar(QStringLiteral("SELECT ZIPCODE FROM school_mst")).toString(), QStringLiteral("1234567"));
    }

    // A probe command registered as Btn_Prt_Sotudai records the top grade it reads from the shared
    // context. This shows whether the kind changed in the window reaches the next command through
    // that same context.
    void kindChangeReachesTheNextCommandWithoutARestart()
    {
        // Master data for 小学校 gives SchoolInfo::read a row to read, and for that kind the top
        // grade is 6.
        test::addMasterData(*m_session, QStringLiteral("小学校"));
        registerShellCommands();
        int seenTopGrade = 0;
        registerCommand(QStringLiteral("Btn_Prt_Sotudai"),
                        [&seenTopGrade](AppContext &c) { seenTopGrade = c.school.topGrade(); });
        bool checked = false;
        AppContext context;
        context.session = m_session.get();
        context.checkReady = [&checked] { checked = true; };
        context.school = SchoolInfo::read(*m_session);
        QCOMPARE(context.school.topGrade(), 6);

        // runCommand shows the window modally and does not return until it closes. The edits are
        // therefore made from a zero-delay timer, which fires inside the window's own event loop,
        // switches the kind to 中学校 and accepts.
        QTimer::singleShot(0, [] {
            auto *w = qobject_cast<TForm_Schoolinfo *>(QApplication::activeModalWidget());
            QVERIFY(w);
            QCOMPARE(w->edit(QStringLiteral("SCHOOL_NAME"))->text(), QStringLiteral("千代田第一小学校"));
            w->kindCombo()->setCurrentText(QStringLiteral("中学校"));
            w->accept();
        });
        // After the command returns, the launch helper no longer holds the window, checkReady has
        // been called, and context.school already carries the new kind.
        runCommand(QStringLiteral("Btn_School_mst"), context);
        QVERIFY(launchedWindow<TForm_Schoolinfo>().isNull());
        QVERIFY(checked);
        QCOMPARE(context.school.kind, QStringLiteral("中学校"));

        // The next command reads top grade 3 from the same context object, with no new read from
        // the database.
        runCommand(QStringLiteral("Btn_Prt_Sotudai"), context);
        QCOMPARE(seenTopGrade, 3);
    }

    void kindMayBeTypedFreelyWithinItsWidth()
    {
        test::addMasterData(*m_session);
        TForm_Schoolinfo w(*m_session);
        w.show();
        // Ten bytes: a longer kind is refused rather than stored cut.
        w.kindCombo()->setCurrentText(QStringLiteral("義務教育学校"));
        // A six-character kind is over the width, so accept keeps the window open and gives
        // exactly this one warning. A five-character kind then fits and is stored as typed.
        w.accept();
        QVERIFY(w.isVisible());
        QCOMPARE(m_warnings, QStringList{QStringLiteral("「学校種別」は全角5文字（半角10文字）以内で入力してください。")});

        w.kindCombo()->setCurrentText(QStringLiteral("義務教育校"));
        w.accept();
        QVERIFY(!w.isVisible());
        QCOMPARE(SchoolInfo::read(*m_session).kind, QStringLiteral("義務教育校"));
    }
};

QTEST_MAIN(TestSchoolWindow)
#include "tst_school_window.moc"
