// pelmora-cli sample-mjk, import (and --dry-run), export, textbook-files and
// health-roster as an administrator runs them on a fresh program folder.
#include "CliRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

using pelmora::test::CliRun;
using pelmora::test::runCli;

namespace {

// "児童生徒マスタ登録処理  対象 N 行  登録 N件" → the last number.
int insertedBy(const QString &out, const QString &caption)
{
    // The caption is escaped so that it matches literally, and the optional 予定 lets one pattern
    // read both the dry run's line and the real import's line; the capture is the count before 件.
    // -1 means the line was not found, and it never equals a real count.
    const QRegularExpression line(QRegularExpression::escape(caption)
                                  + QStringLiteral("\\s+対象\\s+\\d+ 行\\s+登録(?:予定)?\\s+(\\d+)件"));
    const QRegularExpressionMatch m = line.match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace

// Each slot uses its own home folder under one temporary directory, so no run sees a register left
// by another.
class TestExchangeCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void importExportAndRosters()
    {
        const QString home = m_dir.filePath(u"home"_qs);
        const QString sample = m_dir.filePath(u"sample.csv"_qs);
        // The 150 pupils asked for here set the counts checked below: 150 pupils imported, and 151
        // exported lines once the header is added.
        const CliRun made = runCli({u"sample-mjk"_qs, u"--pupils"_qs, u"150"_qs, u"--out"_qs, sample, u"--year"_qs,
                                 u"2026"_qs});
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));
        QVERIFY(QFileInfo(sample).size() > 0);
        // The schema command must succeed in the new home folder before any import runs against
        // it.
        QCOMPARE(runCli({u"--home"_qs, home, u"schema"_qs}).exitCode, 0);

        const CliRun dry = runCli({u"--home"_qs, home, u"import"_qs, sample, u"--dry-run"_qs});
        QVERIFY2(dry.exitCode == 0, qPrintable(dry.err));
        QCOMPARE(insertedBy(dry.out, u"児童生徒マスタ登録処理"_qs), 150);
        QVERIFY(dry.out.contains(u"書き込みません"_qs));

        // The real import must register the same parent count the dry run reported, which ties the
        // dry run's report to what it would have written.
        const CliRun first = runCli({u"--home"_qs, home, u"import"_qs, sample});
        QVERIFY2(first.exitCode == 0, qPrintable(first.err));
        QCOMPARE(insertedBy(first.out, u"児童生徒マスタ登録処理"_qs), 150);   // the dry run wrote nothing
        QCOMPARE(insertedBy(first.out, u"保護者マスタ登録処理"_qs), insertedBy(dry.out, u"保護者マスタ登録処理"_qs));

        // Importing the same file again registers no pupils, and the total line reports zero.
        const CliRun second = runCli({u"--home"_qs, home, u"import"_qs, sample});
        QCOMPARE(insertedBy(second.out, u"児童生徒マスタ登録処理"_qs), 0);
        QVERIFY(second.out.contains(u"合計 0件を登録しました。"_qs));

        const QString exported = m_dir.filePath(u"児童生徒data.csv"_qs);
        const CliRun exportRun = runCli({u"--home"_qs, home, u"export"_qs, u"--out"_qs, exported});
        QVERIFY2(exportRun.exitCode == 0, qPrintable(exportRun.err));
        QFile file(exported);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One CR LF per pupil plus one for the header: 151 for 150 pupils.
        QCOMPARE(file.readAll().count("\r\n"), 151);

        const QString rosters = m_dir.filePath(u"rosters"_qs);
        QVERIFY(QDir().mkpath(rosters));
        // textbook-files writes into a folder that already exists, one file per grade and class,
        // named as grade-class, such as 1-1.txt.
        const CliRun rosterRun = runCli({u"--home"_qs, home, u"textbook-files"_qs, rosters});
        QVERIFY2(rosterRun.exitCode == 0, qPrintable(rosterRun.err));
        QVERIFY(QFile::exists(rosters + u"/1-1.txt"_qs));
    }

    void refusals()
    {
        const QString home = m_dir.filePath(u"home2"_qs);
        const QString other = m_dir.filePath(u"other.csv"_qs);
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A CSV without the MJK columns is refused with exit code 1 and one message on stderr.
        f.write("id,name\r\n1,x\r\n");
        f.close();
        const CliRun notMjk = runCli({u"--home"_qs, home, u"import"_qs, other});
        QCOMPARE(notMjk.exitCode, 1);
        QCOMPARE(notMjk.err.trimmed(), u"インポートできるファイルではないようです"_qs);

        // Exit code 2 marks a bad command line: import without a file, a non-number for --pupils,
        // textbook-files without a folder.
        QCOMPARE(runCli({u"import"_qs}).exitCode, 2);
        QCOMPARE(runCli({u"sample-mjk"_qs, u"--pupils"_qs, u"x"_qs, u"--out"_qs, other}).exitCode, 2);
        QCOMPARE(runCli({u"textbook-files"_qs}).exitCode, 2);
    }

    void healthRosters()
    {
        const QString home = m_dir.filePath(u"home3"_qs);
        // demo-school fills a fresh home folder with 60 pupils, enough for the association roster
        // to list more pupils than a grade 1 motor roster.
        const CliRun demo = runCli({u"--home"_qs, home, u"demo-school"_qs, u"--pupils"_qs, u"60"_qs});
        QVERIFY2(demo.exitCode == 0, qPrintable(demo.err));
        // Reads the count from the roster's "N 名をファイル" line, or -1 when that line is absent.
        auto written = [](const CliRun &run, const QString &roster) {
            const QRegularExpressionMatch m =
                QRegularExpression(QRegularExpression::escape(roster) + u": (\\d+) 名をファイル"_qs).match(run.out);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };

        const QString association = m_dir.filePath(u"association.xlsx"_qs);
        const CliRun all = runCli({u"--home"_qs, home, u"health-roster"_qs, u"association"_qs, u"--out"_qs, association});
        QVERIFY2(all.exitCode == 0, qPrintable(all.err));
        QVERIFY(QFileInfo(association).size() > 0);
        const QString motor = m_dir.filePath(u"motor.xlsx"_qs);
        const CliRun some = runCli({u"--home"_qs, home, u"health-roster"_qs, u"motor"_qs, u"--grades"_qs, u"1"_qs,
                                    u"--out"_qs, motor});
        QVERIFY2(some.exitCode == 0, qPrintable(some.err));
        QVERIFY(QFile::exists(motor));
        QVERIFY2(written(some, u"運動器検診用名簿"_qs) > 0, qPrintable(some.out));
        // Limiting the motor roster to grade 1 must write fewer pupils than the association
        // roster, which takes no grade list here.
        QVERIFY(written(some, u"運動器検診用名簿"_qs) < written(all, u"健康づくり協会提出用"_qs));

        // Each list is refused with exit code 2: an unknown roster kind, --grades given to
        // association, a non-number in the grade list, and grade 7.
        for (const QStringList &wrong : {QStringList{u"school"_qs, u"--out"_qs, motor},
                                         QStringList{u"association"_qs, u"--grades"_qs, u"4"_qs, u"--out"_qs, motor},
                                         QStringList{u"motor"_qs, u"--grades"_qs, u"4,x"_qs, u"--out"_qs, motor},
                                         QStringList{u"motor"_qs, u"--grades"_qs, u"7"_qs, u"--out"_qs, motor}})
            QCOMPARE(runCli(QStringList{u"health-roster"_qs} + wrong).exitCode, 2);
    }
};

QTEST_GUILESS_MAIN(TestExchangeCli)
#include "tst_exchange_cli.moc"
