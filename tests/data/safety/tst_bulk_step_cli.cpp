// Bulk steps of pelmora-cli run one at a time on a register, on both engines:
// two imports started a moment apart, an import beside a grade advance, a
// step refused while another holds the register, a grade advance stopped by
// a backup that cannot be written, and a backup killed half way.
#include "CliRun.h"
#include "TestEngine.h"

#include "app/settings/KihonSettings.h"
#include "data/engine/DataSession.h"
#include "data/era/EraFormat.h"
#include "data/safety/RegisterLock.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <QtTest>

using namespace pelmora;

namespace {

// The sample file is generated with this many pupils, and the counts after each import are
// compared with it.
constexpr int Pupils = 120;
// Only the start of the refusal message is given, with %1 for the step holding the register; tests
// fill in the name of the expected step.
const QString LockedOut = QStringLiteral("この名簿では別の処理（%1）が実行中です。");

// Alive, and not a zombie left for whoever reaps it.
bool running(qint64 pid)
{
    // A missing stat file means the process is gone, so the function returns false.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The state letter comes two characters after the last ')', which ends the command name. For
    // "1234 (sleep) S", ')' is at 11 and the 'S' at 13. Searching from the end still works if the
    // name itself holds a ')'.
    const qsizetype end = line.lastIndexOf(')');
    return end > 0 && end + 2 < line.size() && line.at(end + 2) != 'Z' && line.at(end + 2) != 'X';
}

} // namespace

class TestBulkStepCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_home;
    QString m_sample;
    // Counts the init calls, so every test function gets its own home folder and its own backup
    // file names.
    int m_run = 0;

    // Every command is pointed at this test's program folder.
    QStringList cli(const QStringList &args) const { return QStringList{QStringLiteral("--home"), m_home} + args; }

    DataSession &session()
    {
        // One session for the whole test object; its settings are read again from m_home on every
        // call, so it follows the current test's register.
        static DataSession s(QStringLiteral("bulk-step-test"));
        KihonSettings(m_home).KihondataRead(s);
        return s;
    }
    int count(const QString &sql)
    {
        const int n = session().scalar(sql).toInt();
        // Closed after each count, so no connection of this process stays open while the next
        // command runs.
        session().close();
        return n;
    }
    int pupils() { return count(QStringLiteral("SELECT COUNT(*) FROM student_mst")); }
    int households() { return count(QStringLiteral("SELECT COUNT(*) FROM parent_mst")); }
    // The grade advance takes the next school year: the sample file is of this one.
    const QString m_nextYear = QString::number(schoolYearOf(QDate::currentDate()) + 1);
    int advancedToNextYear()
    {
        // With m_nextYear 2027, a row with NENDO 2026 counts only when GAKUNEN is 2.
        return count(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE GAKUNEN = %1 + 1 - NENDO").arg(m_nextYear));
    }

    // Ran to the end, or gave way to the step named.
    static void verifyOneAtATime(const test::CliRun &r, const QString &other)
    {
        // Any other exit code, or exit 1 for another reason, fails and prints the code and all
        // output.
        QVERIFY2(r.exitCode == 0 || (r.exitCode == 1 && r.err.contains(LockedOut.arg(other))),
                 qPrintable(QString::number(r.exitCode) + u'\n' + r.out + r.err));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_sample = m_dir.filePath(QStringLiteral("sample.csv"));
        // The sample file is made once, and every test imports the same file into its own
        // register.
        const test::CliRun made = test::runCli({QStringLiteral("sample-mjk"), QStringLiteral("--pupils"),
                                                QString::number(Pupils), QStringLiteral("--out"), m_sample,
                                                QStringLiteral("--year"), QStringLiteral("2026")});
        QVERIFY2(made.exitCode == 0, qPrintable(made.err));
    }

    // A fresh register of this run's engine, its settings in a fresh program folder.
    void init()
    {
        // Gives the names home-1, home-2 and so on, each with a fresh database of the engine under
        // test.
        m_home = m_dir.filePath(QStringLiteral("home-%1").arg(++m_run));
        test::prepareCliHome(m_home, test::freshDatabase(m_dir));
    }

    void twoImportsAMomentApartAddTheFileOnce()
    {
        const test::CliRun dry = test::runCli(cli({QStringLiteral("import"), m_sample, QStringLiteral("--dry-run")}));
        QVERIFY2(dry.exitCode == 0, qPrintable(dry.err));
        // Takes the text after the household heading, then after the marker for rows planned, up
        // to the count unit, and parses what is left. If the wording changes, toInt gives 0 and
        // the next check fails.
        const int expectedHouseholds = dry.out.section(QStringLiteral("保護者マスタ登録処理"), 1)
                                           .section(QStringLiteral("登録予定"), 1)
                                           .section(QStringLiteral("件"), 0, 0)
                                           .trimmed()
                                           .toInt();
        QVERIFY(expectedHouseholds > 0);

        const auto first = test::startCli(cli({QStringLiteral("import"), m_sample}));
        // Waits anywhere from 0 to 999 ms, so the second import sometimes meets the first holding
        // the register and sometimes finds it done.
        QThread::msleep(QRandomGenerator::global()->bounded(1000));
        const auto second = test::startCli(cli({QStringLiteral("import"), m_sample}));
        const QString step = QStringLiteral("MJKデータ取込");
        verifyOneAtATime(test::finishCli(*first), step);
        verifyOneAtATime(test::finishCli(*second), step);

        // Whichever import ran, the register holds exactly one file's pupils and households.
        QCOMPARE(pupils(), Pupils);
        QCOMPARE(households(), expectedHouseholds);
        const test::CliRun third = test::runCli(cli({QStringLiteral("import"), m_sample}));
        // A third import of the same file registers nothing new.
        QVERIFY2(third.out.contains(QStringLiteral("合計 0件を登録しました。")), qPrintable(third.out + third.err));
    }

    void gradeAdvanceBesideAnImportIsWholeOrNothing()
    {
        const auto import = test::startCli(cli({QStringLiteral("import"), m_sample}));
        // Gives the import a head start, so it usually holds the register when the advance starts.
        QThread::msleep(300);
        const test::CliRun advance = test::runCli(cli({QStringLiteral("advance-grades"), m_nextYear}));
        const test::CliRun imported = test::finishCli(*import);
        QVERIFY2(imported.exitCode == 0, qPrintable(imported.err));
        verifyOneAtATime(advance, QStringLiteral("MJKデータ取込"));

        QCOMPARE(pupils(), Pupils);
        // Never a part of the incoming pupils: all advanced, or none (on a
        // slow machine the advance may also run first, on the empty register).
        const int advanced = advancedToNextYear();
        QVERIFY2(advanced == 0 || (advance.exitCode == 0 && advanced == Pupils), qPrintable(QString::number(advanced)));
    }

    void aStepWaitsThenNamesTheOneRunning()
    {
        // Held in this process through the shared session for the whole function, so the import
        // must refuse at once, name the grade advance and add no pupil.
        const RegisterLock held(session(), BulkStepKind::GradeAdvance);
        const test::CliRun r = test::runCli(cli({QStringLiteral("import"), m_sample}));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(LockedOut.arg(QStringLiteral("学年更新"))), qPrintable(r.err));
        QCOMPARE(pupils(), 0);
    }

    void backupAndRestoreByTheAdministrator()
    {
        QCOMPARE(test::runCli(cli({QStringLiteral("import"), m_sample})).exitCode, 0);
        // Named after the run number, so each test's backup file is distinct in the shared folder.
        const QString file = m_dir.filePath(QStringLiteral("before-advance-%1").arg(m_run));
        const test::CliRun backup = test::runCli(cli({QStringLiteral("backup"), QStringLiteral("--out"), file}));
        QVERIFY2(backup.exitCode == 0, qPrintable(backup.err));
        // The output names the file in the platform's native separators.
        QVERIFY(backup.out.contains(QDir::toNativeSeparators(file)));
        QCOMPARE(test::runCli(cli({QStringLiteral("advance-grades"), m_nextYear})).exitCode, 0);
        QCOMPARE(advancedToNextYear(), Pupils);

        // Without --yes and nobody to answer, nothing happens.
        const test::CliRun asked = test::runCli(cli({QStringLiteral("restore"), file}));
        QCOMPARE(asked.exitCode, 1);
        QCOMPARE(advancedToNextYear(), Pupils);

        const test::CliRun restored = test::runCli(cli({QStringLiteral("restore"), file, QStringLiteral("--yes")}));
        QVERIFY2(restored.exitCode == 0, qPrintable(restored.err));
        // The output names a file carrying "-restore".
        QVERIFY(restored.out.contains(QStringLiteral("-restore")));
        // After the restore, none is at the next year's grade, and all pupils are still there.
        QCOMPARE(advancedToNextYear(), 0);
        QCOMPARE(pupils(), Pupils);
    }

    void unwritableBackupFolderStopsTheGradeAdvance()
    {
        QCOMPARE(test::runCli(cli({QStringLiteral("import"), m_sample})).exitCode, 0);
        // The session is closed before the folder is removed, and a plain file of the same name
        // takes its place, so no backup can be written there.
        const QString folder = session().settings().backupPath();
        session().close();
        QVERIFY(QDir(folder).removeRecursively());
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        const test::CliRun r = test::runCli(cli({QStringLiteral("advance-grades"), m_nextYear}));
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(QStringLiteral("学年更新を中止しました")), qPrintable(r.err));
        // The refused advance leaves every pupil where it was.
        QCOMPARE(advancedToNextYear(), 0);
    }

    void killedBackupTakesItsDumpAlongAndTheNextRemovesThePart()
    {
        // Only the server engine runs a client program that can hang.
        if (test::engine() != EngineType::Server)
            QSKIP("the local engine copies the file itself");
        // A stand-in pg_dump that starts the dump file and then hangs.
        const QString bin = m_dir.filePath(QStringLiteral("stand-in-%1").arg(m_run));
        const QString pidFile = bin + QStringLiteral("/pid");
        QVERIFY(QDir().mkpath(bin));
        QFile script(bin + QStringLiteral("/pg_dump"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes the dump's header into the --file= target, records its own pid, then
        // execs sleep so the pid stays that of the hanging process.
        script.write(QStringLiteral("#!/bin/sh\nfor a; do case \"$a\" in --file=*) printf PGDMP > \"${a#--file=}\";; esac; done\n"
                                    "echo $$ > '%1'\nexec sleep 600\n")
                         .arg(pidFile)
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        // PATH is changed only while the command starts; the child keeps the environment it
        // started with, and later commands find the real tools again.
        qputenv("PATH", QFile::encodeName(bin) + ':' + path);
        const std::unique_ptr<QProcess> backup = test::startCli(cli({QStringLiteral("backup")}));
        qputenv("PATH", path);

        // Waits up to 60 s for the script to write its pid.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 60000);
        QFile pid(pidFile);
        QVERIFY(pid.open(QIODevice::ReadOnly));
        const qint64 dump = pid.readAll().trimmed().toLongLong();
        QVERIFY(running(dump));
        // On Unix, QProcess::kill sends SIGKILL, so the command gets no chance to clean up by
        // itself.
        backup->kill();
        backup->waitForFinished();
        // The dump died with the program that started it.
        QTRY_VERIFY_WITH_TIMEOUT(!running(dump), 10000);

        const QDir folder(session().settings().backupPath());
        session().close();
        // The killed backup leaves exactly one partial dump, which the next backup must remove.
        QCOMPARE(folder.entryList({QStringLiteral("*.dump.part")}, QDir::Files).size(), 1);
        const test::CliRun next = test::runCli(cli({QStringLiteral("backup")}));
        QVERIFY2(next.exitCode == 0, qPrintable(next.err));
        QCOMPARE(folder.entryList({QStringLiteral("*.part")}, QDir::Files), QStringList());
        // The next backup leaves no partial file and one complete dump.
        QCOMPARE(folder.entryList({QStringLiteral("*.dump")}, QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBulkStepCli)
#include "tst_bulk_step_cli.moc"
