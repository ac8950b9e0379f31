// pelmora-cli advance-grades and siblings on a local register: the counts
// they print, the rows they write, and the refusals before any sign-in;
// new-classes for a grade without classes, refused before the backup.
#include "CliRun.h"
#include "TestSchool.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/DataSession.h"
#include "data/era/EraFormat.h"

#include <QDir>
#include <QtTest>

using namespace pelmora;

// Runs the command-line tool against one home directory shared by every test function. The
// register is built once in initTestCase. QtTest runs the slots in declaration order, and
// siblingsAfterTheAdvance relies on the advance having already run.
class TestYearEndCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Grade advance accepts only the school year of today and the next.
    const int m_year = schoolYearOf(QDate::currentDate());
    // Every CLI run and every direct session below works on this one home.
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    // Prefixes --home, so each run opens the register that initTestCase built.
    test::CliRun cli(const QStringList &args) { return test::runCli(QStringList{QStringLiteral("--home"), home()} + args); }

private Q_SLOTS:
    void initTestCase()
    {
        // The schema command creates the register before any rows can be inserted.
        const test::CliRun schema = cli({QStringLiteral("schema")});
        QVERIFY2(schema.exitCode == 0, qPrintable(schema.err));
        DataSession session(QStringLiteral("cli-test"));
        // Reads the home's settings into the session so that it connects to the same register the
        // CLI uses.
        KihonSettings(home()).KihondataRead(session);
        test::TestSchool school(session);
        school.facts(QStringLiteral("小学校"));
        const int h = school.household();
        // The brother entered three school years ago.
        school.pupil({.household = h, .mei = QStringLiteral("兄"), .birthday = QDate(2016, 5, 1), .nendo = m_year - 3});
        // The sister leaves on 1 March of m_year, before 1 April, so the advance clears her class.
        school.pupil({.household = h, .mei = QStringLiteral("妹"), .birthday = QDate(2019, 5, 1), .nendo = m_year, .moveOut = QDate(m_year, 3, 1)});
    }

    void advanceGradesWithEraYear()
    {
        // The 令和 year is m_year − 2018. For example, 2026 gives 令和8.
        const test::CliRun r = cli({QStringLiteral("advance-grades"), QStringLiteral("令和%1").arg(m_year - 2018)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(QString::number(m_year)), qPrintable(r.out));
        // Two pupils were changed and one leaver lost her class, matching the rows from
        // initTestCase.
        QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("変更した児童生徒\\s+2件"))));
        QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("学級を外した転出者\\s+1件"))));
    }

    void siblingsAfterTheAdvance()
    {
        const test::CliRun r = cli({QStringLiteral("siblings")});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(QRegularExpression(QStringLiteral("出生順を設定した児童生徒\\s+2件"))));

        DataSession session(QStringLiteral("cli-test"));
        KihonSettings(home()).KihondataRead(session);
        // The sister's class was cleared by the advance, so her entry has an empty class part: "1-
        // 妹".
        QCOMPARE(session.scalar(QStringLiteral("SELECT BROTHERS FROM student_mst WHERE MEI = :M"),
                                {{QStringLiteral(":M"), QStringLiteral("兄")}}).toString(),
                 QStringLiteral("1- 妹"));
    }

    void newClassesForAGradeWithoutClassesTakesNoBackup()
    {
        DataSession session(QStringLiteral("cli-test"));
        KihonSettings(home()).KihondataRead(session);
        // Only grade 1 has a class.
        test::TestSchool(session).classRoom(1, QStringLiteral("1"));
        const QDir backups(session.settings().backupPath());
        // The session is closed before the CLI opens the register.
        session.close();
        const QStringList before = backups.entryList(QDir::Files);

        // Grade 0 has no class. The tool exits with 1 and leaves no new backup file.
        const test::CliRun refused = cli({QStringLiteral("new-classes"), QStringLiteral("0")});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY2(refused.err.contains(QStringLiteral("0 年の学級が登録されていません")), qPrintable(refused.err));
        QCOMPARE(backups.entryList(QDir::Files), before);

        const test::CliRun ran = cli({QStringLiteral("new-classes"), QStringLiteral("1")});
        QVERIFY2(ran.exitCode == 0, qPrintable(ran.err));
        // A run that goes ahead adds exactly one backup file.
        QCOMPARE(backups.entryList(QDir::Files).size(), before.size() + 1);
    }

    void refusalsBeforeSignIn_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("says");
        // Exit code 2 marks a usage error. Exit code 1 marks a refused value.
        QTest::newRow("no year") << QStringList{"advance-grades"} << 2 << QStringLiteral("使い方");
        QTest::newRow("not a year") << QStringList{"advance-grades", "来年"} << 1 << QStringLiteral("処理年度「来年」");
        // An empty year parses to 0. The tool exits with 0 and reports that nothing was changed.
        QTest::newRow("empty year") << QStringList{"advance-grades", ""} << 0 << QStringLiteral("何も変更しませんでした");
        // m_year + 2 lies past the year after the current one, so it is outside the window.
        QTest::newRow("year outside the window") << QStringList{"advance-grades", QString::number(m_year + 2)} << 1
                                                 << QStringLiteral("学年更新できるのは今年度（%1年度）").arg(m_year);
        QTest::newRow("extra argument") << QStringList{"siblings", "all"} << 2 << QStringLiteral("使い方");
    }
    void refusalsBeforeSignIn()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, says);
        const test::CliRun r = cli(args);
        // QTEST compares the exit code with the exitCode column of the current data row.
        QTEST(r.exitCode, "exitCode");
        QVERIFY2((r.out + r.err).contains(says), qPrintable(r.out + r.err));
    }
};

QTEST_GUILESS_MAIN(TestYearEndCli)
#include "tst_yearend_cli.moc"
