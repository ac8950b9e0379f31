// The two year-end commands of the main window, on both engines: each asks
// before it changes every pupil (いいえ changes nothing), shows its status-bar
// texts while it runs and ends with a message that gives the counts. The
// grade advance runs for the school year of the day the test runs, and the
// year dialog refuses one outside the years accepted.
#include "EmptyRegister.h"
#include "TestSchool.h"

#include "data/school/SchoolInfo.h"
#include "windows/AppContext.h"
#include "windows/CommandRegistry.h"
#include "app/windows/ShellCommands.h"
#include "app/windows/TForm_Input.h"
#include "data/engine/DataSession.h"
#include "data/era/EraFormat.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

using namespace pelmora;

class TestYearEndCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opened fresh in init() and dropped in cleanup(), so each data row starts from an empty
    // register that holds only the two fixture pupils.
    std::unique_ptr<DataSession> m_session;
    // Rebuilt in init() from the open session; the commands get the session, the school facts and
    // the user mode from it, and report progress through its showStatus.
    AppContext m_context;
    // What the stubbed confirm prompt returns; each test sets it from its data row before it runs
    // a command.
    bool m_answer = true;
    // Recorders for the confirm, inform, showStatus and warn texts; init() empties them, so every
    // count a test checks belongs to its own row.
    QStringList m_questions, m_notes, m_status, m_warnings;
    // The fixture's years follow the school year of today.
    const int m_year = schoolYearOf(QDate::currentDate());

    // Valid only between init() and cleanup(); after cleanup() the session pointer is empty.
    DataSession &s() { return *m_session; }
    // Builds a new helper over the current session on every call, so it never outlives the session
    // it was built on.
    test::TestSchool school() { return test::TestSchool(s()); }

    // Every value the two steps write, row by row.
    QStringList pupilValues()
    {
        // Reads only the columns the two commands write, ordered by id, so two snapshots compare
        // equal exactly when no pupil's grade, class or sibling fields changed.
        QSqlQuery q = s().exec(QStringLiteral("SELECT STUDENT_ID, GAKUNEN, CLASS, BROTHER_ORDER, BROTHERS "
                                              "FROM student_mst ORDER BY STUDENT_ID"));
        QStringList rows;
        // One string per row with its fields joined by '|', which lets a whole-table comparison
        // report the row that differs.
        while (q.next())
            rows << QStringLiteral("%1|%2|%3|%4|%5").arg(q.value(0).toString(), q.value(1).toString(),
                                                          q.value(2).toString(), q.value(3).toString(),
                                                          q.value(4).toString());
        return rows;
    }

    // Answers the year dialog when it opens; an empty year cancels it.
    static void answerYearDialog(const QString &year)
    {
        // Queued with a zero timer so that it fires inside the dialog's own modal event loop; it
        // has to be queued before runCommand, which does not return while the dialog is open.
        QTimer::singleShot(0, [year] {
            auto *dlg = qobject_cast<TForm_Input *>(QApplication::activeModalWidget());
            // A failed QVERIFY here returns from the lambda only, but the test is still marked
            // failed.
            QVERIFY(dlg);
            if (year.isEmpty()) {
                dlg->reject();
                return;
            }
            dlg->yearEdit()->setText(year);
            dlg->accept();
            // Rejecting after a refused year closes the modal loop; without it runCommand would
            // never return and the test would hang.
            if (dlg->isVisible())   // refused with a warning: give up
                dlg->reject();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Makes the command names that runCommand looks up known, once for the whole test case.
        registerShellCommands();
        // The prompts become recorders so that no message box blocks; confirm also answers with
        // m_answer, which is how the いいえ rows decline.
        prompts().warn = [this](QWidget *, const QString &text) { m_warnings << text; };
        prompts().inform = [this](QWidget *, const QString &text) { m_notes << text; };
        prompts().confirm = [this](QWidget *, const QString &text) {
            m_questions << text;
            return m_answer;
        };
    }
    void init()
    {
        QString error;
        // Every row gets a new empty register in m_dir; on failure the returned error text becomes
        // the failure message.
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
        // The school kind is read into m_context.school below; the siblings note is later checked
        // for the grade range 1〜6年.
        school().facts(QStringLiteral("小学校"));
        // Two siblings; the younger left before April of the year and loses the class.
        const int h = school().household();
        // Stored at grade 3 but enrolled four years before m_year; the はい row expects grade 5
        // afterwards, so the advance does not simply add one to the stored grade.
        school().pupil({.household = h, .grade = 3, .mei = QStringLiteral("太郎"), .birthday = QDate(2015, 5, 1), .nendo = m_year - 4});
        // Leaves in March of m_year, before the April 1 cutoff that the question names, so the
        // finishing note counts one pupil who lost the class.
        school().pupil({.household = h, .grade = 1, .mei = QStringLiteral("花子"), .birthday = QDate(2017, 7, 10), .nendo = m_year - 2, .moveOut = QDate(m_year, 3, 20)});
        // Reset first so that no field left from the previous row survives.
        m_context = AppContext();
        m_context.session = m_session.get();
        m_context.school = SchoolInfo::read(s());
        m_context.userMode = 2;
        m_context.showStatus = [this](const QString &text) { m_status << text; };
        m_questions.clear();
        m_notes.clear();
        m_status.clear();
        m_warnings.clear();
    }
    // Drops the session, so the next init() has to open a new one.
    void cleanup() { m_session.reset(); }

    void gradeAdvance_data()
    {
        QTest::addColumn<QString>("year");   // empty: the year dialog is cancelled
        QTest::addColumn<bool>("answer");
        // The year typed in era form: the 令和 year is m_year − 2018, so an m_year of 2026 is typed
        // as 令和8.
        QTest::newRow("はい") << QStringLiteral("令和%1").arg(m_year - 2018) << true;
        // The same year typed as a plain western number; this row answers the question with いいえ.
        QTest::newRow("いいえ") << QString::number(m_year) << false;
        QTest::newRow("year dialog cancelled") << QString() << true;
        // Ten years ahead lies outside the years the dialog accepts, so it warns and the command
        // never asks its question.
        QTest::newRow("year outside the window") << QString::number(m_year + 10) << true;
    }
    void gradeAdvance()
    {
        QFETCH(QString, year);
        QFETCH(bool, answer);
        m_answer = answer;
        const QStringList before = pupilValues();

        // Has to come before runCommand, which blocks inside the dialog.
        answerYearDialog(year);
        runCommand(QStringLiteral("Btn_Gakunen_Set"), m_context);

        // Only the row that is ten years ahead gets refused.
        const bool refused = year == QString::number(m_year + 10);
        QCOMPARE(m_warnings.size(), refused ? 1 : 0);
        if (refused)
            QVERIFY2(m_warnings.first().contains(QStringLiteral("処理年度 %1年では学年更新できません").arg(year)),
                     qPrintable(m_warnings.first()));
        // A cancelled or refused year ends the command before it asks its question.
        if (year.isEmpty() || refused) {
            QVERIFY(m_questions.isEmpty());
        } else {
            QCOMPARE(m_questions.size(), 1);
            // The question names m_year whichever way the year was typed, along with the April 1
            // cutoff written as an era date.
            QVERIFY2(m_questions.first().contains(QStringLiteral("学年更新（処理年度 %1年）").arg(m_year))
                         && m_questions.first().contains(eraDateText(QDate(m_year, 4, 1)) + QStringLiteral("より前に転出")),
                     qPrintable(m_questions.first()));
        }
        // Whenever nothing was confirmed, each written column has to match the snapshot, and no
        // note or status text may appear.
        if (!answer || year.isEmpty() || refused) {
            QCOMPARE(pupilValues(), before);
            QVERIFY(m_notes.isEmpty());
            QVERIFY(m_status.isEmpty());
            return;
        }
        // Both pupils were changed and one of them lost the class: the older by his grade, the
        // younger by the move-out.
        QCOMPARE(m_notes.size(), 1);
        const QString note = m_notes.first();
        QVERIFY2(note.contains(QStringLiteral("（処理年度 %1年）").arg(m_year))
                     && note.contains(QStringLiteral("児童生徒 2件のうち 2件を変更しました"))
                     && note.contains(QStringLiteral("学級を外した児童生徒：1件")),
                 qPrintable(note));
        // The status bar first shows the progress text, which carries more after its opening
        // parenthesis.
        QVERIFY(m_status.first().startsWith(QStringLiteral("学年設定中・・・（")));
        QCOMPARE(m_status.last(), QString());   // cleared before the message
        // Grade 5 is the one the row expects for the pupil who was enrolled four years before
        // m_year.
        QCOMPARE(s().scalar(QStringLiteral("SELECT GAKUNEN FROM student_mst WHERE MEI = :M"),
                            {{QStringLiteral(":M"), QStringLiteral("太郎")}}).toInt(),
                 5);

        // A second run for the same year says that it changed nothing.
        m_notes.clear();
        // The first queued answer was used up by the first run, so the dialog is answered again;
        // m_answer still confirms.
        answerYearDialog(year);
        runCommand(QStringLiteral("Btn_Gakunen_Set"), m_context);
        // value(0) yields an empty string instead of failing at the index if no note came.
        QVERIFY2(m_notes.value(0).contains(QStringLiteral("児童生徒 2件のうち 0件を変更しました")),
                 qPrintable(m_notes.value(0)));
    }

    void siblings_data()
    {
        QTest::addColumn<bool>("answer");
        QTest::newRow("はい") << true;
        QTest::newRow("いいえ") << false;
    }
    void siblings()
    {
        QFETCH(bool, answer);
        m_answer = answer;
        const QStringList before = pupilValues();

        runCommand(QStringLiteral("Btn_Brothers_Set"), m_context);

        QCOMPARE(m_questions.size(), 1);
        QVERIFY2(m_questions.first().contains(QStringLiteral("出生順と兄弟姉妹の一覧を設定し直します")),
                 qPrintable(m_questions.first()));
        if (!answer) {
            QCOMPARE(pupilValues(), before);
            QVERIFY(m_notes.isEmpty());
            QVERIFY(m_status.isEmpty());
            return;
        }
        QCOMPARE(m_notes.size(), 1);
        QVERIFY2(m_notes.first().contains(QStringLiteral("（1〜6年）"))
                     && m_notes.first().contains(QStringLiteral("世帯 1件（児童生徒のいる世帯 1件）"))
                     && m_notes.first().contains(QStringLiteral("児童生徒 2件のうち 2件を変更しました")),
                 qPrintable(m_notes.first()));
        QCOMPARE(m_status.first(), QStringLiteral("兄弟姉妹の出生順設定中・・・（1-1）"));
        QCOMPARE(m_status.last(), QString());
        QCOMPARE(s().scalar(QStringLiteral("SELECT BROTHERS FROM student_mst WHERE MEI = :M"),
                            {{QStringLiteral(":M"), QStringLiteral("太郎")}}).toString(),
                 QStringLiteral("1-1 花子"));
    }
};

QTEST_MAIN(TestYearEndCommands)
#include "tst_yearend_commands.moc"
