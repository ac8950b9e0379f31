// pelmora-cli report: the reports of a small school to PDF, the print
// range, the selection forms' view and label options, and the refusals (unknown report or option, no file, a wrong date
// or range) before the password is asked.
#include "CliRun.h"
#include "TestSchool.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/DataSession.h"

#include <QRegularExpression>
#include <QtTest>

using namespace pelmora;

namespace {

// Runs the command-line tool's report subcommand against a small school and checks the PDFs it
// writes, its messages and its exit codes. pdfPageCount reads a written file as Latin-1 and counts
// its page objects by pattern, returning -1 when the file cannot be opened. Every case goes
// through report(), which puts the temporary home and the subcommand before its arguments and,
// unless told not to, feeds the password on input. initTestCase has to come first: it creates the
// schema through the tool and then fills that home's database with one class of five pupils, which
// every later run prints.
int pdfPageCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead leaves out "/Type /Pages", the node that holds the page tree, so only the
    // pages themselves are counted. The pattern is static, so it compiles once for all calls.
    static const QRegularExpression pageObject(u"/Type\\s*/Page(?!s)"_qs);
    return int(QString::fromLatin1(file.readAll()).count(pageObject));
}

} // namespace

class TestReportCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The home sits inside the temporary directory, so the database, its settings and Preset.ini
    // all go when the test ends.
    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString file(const QString &name) const { return m_dir.filePath(name); }
    // With withPassword false an empty string goes to the tool's input. The refusal cases use this
    // to show that the tool stops before it asks for a password.
    test::CliRun report(const QStringList &args, bool withPassword = true)
    {
        return test::runCli(QStringList{QStringLiteral("--home"), home(), QStringLiteral("report")} + args,
                            withPassword ? QStringLiteral("kelpu") : QString());
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The schema is created by the tool itself, so the home holds the files that later runs
        // open.
        const test::CliRun schema = test::runCli({QStringLiteral("--home"), home(), QStringLiteral("schema")});
        QVERIFY2(schema.exitCode == 0, qPrintable(schema.err));
        DataSession session(QStringLiteral("report-cli"));
        // Reading the home's settings points the session at the database the tool will use, so the
        // rows added below are the ones it prints.
        KihonSettings(home()).KihondataRead(session);
        test::TestSchool school(session);
        school.facts(QStringLiteral("小学校"));
        school.classRoom(1, QStringLiteral("1"));
        school.pupils(1, QStringLiteral("1"), 3, true);
        // The second group starts at number 4, after the first three. The roster prints these five
        // on two pages, and the range case below writes page 2 alone.
        school.pupils(1, QStringLiteral("1"), 2, false, 4);
    }

    void rosterGoesToPdf()
    {
        const test::CliRun r = report({u"roster"_qs, u"--pdf"_qs, file(u"roster.pdf"_qs)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        // The tool's own page count in its output must match the pages actually in the file.
        QVERIFY2(r.out.contains(u"児童生徒名簿: 2 ページ"_qs), qPrintable(r.out));
        QCOMPARE(pdfPageCount(file(u"roster.pdf"_qs)), 2);
    }

    void countOnAGivenDateGoesToPdf()
    {
        const test::CliRun r = report({u"count"_qs, u"--date"_qs, u"2026-04-01"_qs, u"--pdf"_qs, file(u"count.pdf"_qs)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(pdfPageCount(file(u"count.pdf"_qs)), 1);
    }

    void classFormsGoToPdf_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("written");
        QTest::newRow("certificate") << QStringList{u"certificate"_qs, u"--pupil"_qs, u"1"_qs, u"--transfer"_qs,
                                                    u"--date"_qs, u"2010-04-01"_qs}
                                     << u"在学証明書印刷: 1 ページ"_qs;
        // A value of 41 for --rows is the largest accepted. The "too many rows" refusal checks 42
        // from the other side of that bound.
        QTest::newRow("name sheet") << QStringList{u"name-sheet"_qs, u"--class"_qs, u"1-1"_qs, u"--notation"_qs,
                                                   u"both"_qs, u"--rows"_qs, u"41"_qs, u"--eldest"_qs, u"--teacher"_qs}
                                    << u"学級別名票: 1 ページ"_qs;
        QTest::newRow("photos") << QStringList{u"photos"_qs} << u"顔写真一覧: 1 ページ"_qs;
    }

    void classFormsGoToPdf()
    {
        QFETCH(QStringList, args);
        const QString pdf = file(args.front() + u".pdf"_qs);
        const test::CliRun r = report(args + QStringList{u"--pdf"_qs, pdf});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QFETCH(QString, written);
        QVERIFY2(r.out.contains(written), qPrintable(r.out));
        QCOMPARE(pdfPageCount(pdf), 1);
    }

    void rangeWritesItsPagesOnly()
    {
        // With --from 2 and no --to, printing runs from page 2 to the last page, which is one of
        // the roster's two.
        const test::CliRun r = report({u"roster"_qs, u"--from"_qs, u"2"_qs, u"--pdf"_qs, file(u"girls.pdf"_qs)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(pdfPageCount(file(u"girls.pdf"_qs)), 1);
    }

    void selectionFormsGoToPdf()
    {
        test::CliRun r = report({u"bus"_qs, u"--class"_qs, u"1-1"_qs, u"--pdf"_qs, file(u"bus.pdf"_qs)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QVERIFY2(r.out.contains(u"乗車人員名簿: 1 ページ"_qs), qPrintable(r.out));
        // Five pupils on labels from the last cell of a 21 × 4 sheet run onto a second sheet.
        r = report({u"labels"_qs, u"--start"_qs, u"21,4"_qs, u"--kana"_qs, u"--pdf"_qs, file(u"labels.pdf"_qs)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(pdfPageCount(file(u"labels.pdf"_qs)), 2);

        // A preset of two rows and one column holds two labels a sheet, so five pupils need three
        // sheets: 5 / 2 rounded up is 3.
        QFile presets(QDir(home()).filePath(u"Preset.ini"_qs));
        QVERIFY(presets.open(QIODevice::WriteOnly));
        presets.write("[Preset1]\nGyousuu=2\nRetusuu=1\n");
        presets.close();
        r = report({u"labels"_qs, u"--preset"_qs, u"1"_qs, u"--pdf"_qs, file(u"preset.pdf"_qs)});
        QVERIFY2(r.exitCode == 0, qPrintable(r.err));
        QCOMPARE(pdfPageCount(file(u"preset.pdf"_qs)), 3);
        // Only Preset1 is written, so asking for preset 3 is refused with exit code 1.
        r = report({u"labels"_qs, u"--preset"_qs, u"3"_qs, u"--pdf"_qs, file(u"none.pdf"_qs)});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(u"プリセット3 が登録されていません"_qs), qPrintable(r.err));
        // The start cell is checked against the preset's grid, not the default sheet's. Row 3 is
        // past its two rows, and the message gives the ranges 1–2 and 1–1.
        r = report({u"labels"_qs, u"--preset"_qs, u"1"_qs, u"--start"_qs, u"3,1"_qs, u"--pdf"_qs, file(u"none.pdf"_qs)});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(u"行は 1～2、列は 1～1"_qs), qPrintable(r.err));
        // A presets file that cannot be read is refused, not said to be replaced by the defaults.
        QVERIFY(presets.open(QIODevice::WriteOnly));
        // Writes bytes that cannot be read as UTF-8 text in place of the presets.
        presets.write(QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\xff\xfe", 12));
        presets.close();
        r = report({u"labels"_qs, u"--preset"_qs, u"1"_qs, u"--pdf"_qs, file(u"none.pdf"_qs)});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(u"UTF-8 ではありません"_qs) && !r.err.contains(u"既定の設定"_qs), qPrintable(r.err));
        // Each refused run named none.pdf, and none of them may leave that file behind.
        QVERIFY(!QFile::exists(file(u"none.pdf"_qs)));
    }

    // Each row gives the arguments, the expected exit code and a piece of the error text. None of
    // these runs supplies a password.
    void refusalsComeBeforeThePassword_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown report") << QStringList{u"classbook"_qs, u"--pdf"_qs, u"x.pdf"_qs} << 2 << u"不明な帳票です: classbook"_qs;
        // Without --pdf the run is refused, and only the option's name is matched in the message.
        QTest::newRow("no file") << QStringList{u"roster"_qs} << 2 << u"--pdf"_qs;
        QTest::newRow("option of another report") << QStringList{u"roster"_qs, u"--date"_qs, u"2026-04-01"_qs} << 2
                                                  << u"不明なオプションです: --date"_qs;
        QTest::newRow("no date") << QStringList{u"count"_qs, u"--date"_qs, u"someday"_qs, u"--pdf"_qs, u"x.pdf"_qs} << 1
                                 << u"'someday' は日付ではありません"_qs;
        QTest::newRow("no such day") << QStringList{u"count"_qs, u"--date"_qs, u"2026-02-30"_qs, u"--pdf"_qs, u"x.pdf"_qs} << 1
                                     << u"正しい日付ではありません"_qs;
        // A --from larger than --to is a range that parses but is rejected, so it exits with 1.
        QTest::newRow("range backwards") << QStringList{u"roster"_qs, u"--from"_qs, u"3"_qs, u"--to"_qs, u"2"_qs, u"--pdf"_qs, u"x.pdf"_qs}
                                         << 1 << u"印刷ページ範囲が正しくありません．"_qs;
        QTest::newRow("certificate of nobody") << QStringList{u"certificate"_qs, u"--pdf"_qs, u"x.pdf"_qs} << 1
                                               << u"--pupil で児童生徒の ID を指定してください"_qs;
        QTest::newRow("certificate of a name") << QStringList{u"certificate"_qs, u"--pupil"_qs, u"花子"_qs, u"--pdf"_qs, u"x.pdf"_qs}
                                               << 1 << u"'花子' は児童生徒の ID ではありません"_qs;
        QTest::newRow("too many rows") << QStringList{u"name-sheet"_qs, u"--notation"_qs, u"both"_qs, u"--rows"_qs, u"42"_qs,
                                                      u"--pdf"_qs, u"x.pdf"_qs}
                                       << 1 << u"1 から 41 までの整数"_qs;
        QTest::newRow("page no number") << QStringList{u"roster"_qs, u"--to"_qs, u"two"_qs, u"--pdf"_qs, u"x.pdf"_qs} << 2
                                        << u"'two' は整数ではありません"_qs;
        QTest::newRow("grade no number") << QStringList{u"bus"_qs, u"--grade"_qs, u"二"_qs, u"--pdf"_qs, u"x.pdf"_qs} << 2
                                         << u"'二' は整数ではありません"_qs;
        // A value of 0 for --copies is outside 1 to 100 and is refused while the arguments are
        // parsed, with exit code 2.
        QTest::newRow("copies out of range") << QStringList{u"labels"_qs, u"--copies"_qs, u"0"_qs, u"--pdf"_qs, u"x.pdf"_qs}
                                             << 2 << u"1〜100 の範囲にありません"_qs;
        QTest::newRow("grade and class") << QStringList{u"labels"_qs, u"--grade"_qs, u"1"_qs, u"--class"_qs, u"1-1"_qs,
                                                        u"--pdf"_qs, u"x.pdf"_qs}
                                         << 1 << u"--grade と --class は同時に指定できません"_qs;
        QTest::newRow("class without grade") << QStringList{u"bus"_qs, u"--class"_qs, u"A"_qs, u"--pdf"_qs, u"x.pdf"_qs}
                                             << 1 << u"「学年-組」の形"_qs;
    }

    void refusalsComeBeforeThePassword()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        QFETCH(QString, message);
        // The run has no password on its input, so the refusal must come before any prompt.
        const test::CliRun r = report(args, false);
        QCOMPARE(r.exitCode, exitCode);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        QVERIFY(!r.err.contains(u"管理者以外"_qs)); // no sign-in was tried
    }
};

// A main with no GUI is enough, since the test only starts processes and reads files.
QTEST_GUILESS_MAIN(TestReportCli)
#include "tst_report_cli.moc"
