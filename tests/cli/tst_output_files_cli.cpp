// Output files are written whole or not at all: when pelmora-cli export,
// textbook-files or report cannot finish a file, it exits non-zero with a
// Japanese message and a file already there keeps its content. Below the
// commands, OutputFile counts every byte any writer gives it.
#include "CliRun.h"
#include "TestSchool.h"

#include "app/settings/KihonSettings.h"
#include "common/Error.h"
#include "common/OutputFile.h"
#include "data/engine/DataSession.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>

#include <sys/resource.h>
#include <unistd.h>

using namespace pelmora;

namespace {

const QByteArray Previous = "the previous good file\r\n";

enum Writer { IgnoresCount, SmallWrites, Counted };

QByteArray contentOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

} // namespace

class TestOutputFilesCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    void makeSchool(const QString &home, const QString &given)
    {
        const test::CliRun schema = test::runCli({u"--home"_qs, home, u"schema"_qs});
        QVERIFY2(schema.exitCode == 0, qPrintable(schema.err));
        DataSession session(u"output-files"_qs);
        KihonSettings(home).KihondataRead(session);
        test::TestSchool school(session);
        school.facts(u"小学校"_qs).classRoom(1, u"1"_qs).classRoom(1, u"2"_qs);
        school.pupils(1, u"1"_qs, 3, true).pupils(1, u"2"_qs, 2, false);
        school.pupil({.bangou = 9, .sei = u"吉田"_qs, .mei = given});
    }

private Q_SLOTS:
    void initTestCase()
    {
        makeSchool(path(u"plain"_qs), u"次郎"_qs);
        makeSchool(path(u"unwritable"_qs), u"𠮷男"_qs);   // no CP932 form
        for (const QString &folder : {u"out"_qs, u"out/locked"_qs})
            QVERIFY(QDir().mkpath(path(folder)));
    }

    void failureLeavesThePreviousFile_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QStringList>("args");     // "%D" is the test folder
        QTest::addColumn<QString>("target");       // holds the previous file before the run; empty: none
        QTest::addColumn<QString>("says");
        QTest::addColumn<bool>("lockedFolder");    // run with out/locked read-only

        const QString csv = u"%D/out/児童生徒data.csv"_qs;
        QTest::newRow("export: a name with no CP932 form")
            << u"unwritable"_qs << QStringList{u"export"_qs, u"--out"_qs, csv} << csv << u"吉田 𠮷男"_qs << false;
        QTest::newRow("export: a missing folder")
            << u"plain"_qs << QStringList{u"export"_qs, u"--out"_qs, u"%D/none/x.csv"_qs} << QString()
            << u"がありません"_qs << false;
        QTest::newRow("export: a read-only folder")
            << u"plain"_qs << QStringList{u"export"_qs, u"--out"_qs, u"%D/out/locked/x.csv"_qs}
            << u"%D/out/locked/x.csv"_qs << u"権限がありません"_qs << true;

        QTest::newRow("rosters: a name with no CP932 form")
            << u"unwritable"_qs << QStringList{u"textbook-files"_qs, u"%D/out"_qs} << u"%D/out/1-1.txt"_qs
            << u"吉田 𠮷男"_qs << false;
        QTest::newRow("rosters: a missing folder")
            << u"plain"_qs << QStringList{u"textbook-files"_qs, u"%D/none"_qs} << QString()
            << u"名簿ファイルは1件も出力していません。"_qs << false;
        QTest::newRow("rosters: a read-only folder")
            << u"plain"_qs << QStringList{u"textbook-files"_qs, u"%D/out/locked"_qs} << u"%D/out/locked/1-1.txt"_qs
            << u"名簿ファイルは1件も出力していません。"_qs << true;

        const QString pdf = u"%D/out/roster.pdf"_qs;
        QTest::newRow("PDF: no page in the range")
            << u"plain"_qs << QStringList{u"report"_qs, u"roster"_qs, u"--from"_qs, u"99"_qs, u"--pdf"_qs, pdf} << pdf
            << u"印刷対象データがありません"_qs << false;
        QTest::newRow("PDF: a missing folder")
            << u"plain"_qs << QStringList{u"report"_qs, u"roster"_qs, u"--pdf"_qs, u"%D/none/r.pdf"_qs} << QString()
            << u"がありません"_qs << false;
        QTest::newRow("PDF: a read-only folder")
            << u"plain"_qs << QStringList{u"report"_qs, u"roster"_qs, u"--pdf"_qs, u"%D/out/locked/r.pdf"_qs}
            << u"%D/out/locked/r.pdf"_qs << u"権限がありません"_qs << true;
    }
    void failureLeavesThePreviousFile()
    {
        QFETCH(QString, home);
        QFETCH(QStringList, args);
        QFETCH(QString, target);
        QFETCH(QString, says);
        QFETCH(bool, lockedFolder);
        if (lockedFolder && ::geteuid() == 0)
            QSKIP("permissions do not hold for root");

        for (QString &arg : args)
            arg.replace(u"%D"_qs, m_dir.path());
        target.replace(u"%D"_qs, m_dir.path());
        if (!target.isEmpty()) {
            QFile previous(target);
            QVERIFY(previous.open(QIODevice::WriteOnly | QIODevice::Truncate));
            previous.write(Previous);
        }
        const QString locked = path(u"out/locked"_qs);
        if (lockedFolder)
            QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
        const auto unlock = qScopeGuard([&] {
            QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        const QStringList before = QDir(path(u"out"_qs)).entryList(QDir::Files);

        const test::CliRun r = test::runCli(QStringList{u"--home"_qs, path(home)} + args);
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(says), qPrintable(r.err));
        QVERIFY2(!r.out.contains(u"出力しました"_qs) && !r.out.contains(u"書き出しました"_qs), qPrintable(r.out));
        if (!target.isEmpty())
            QCOMPARE(contentOf(target), Previous);
        QCOMPARE(QDir(path(u"out"_qs)).entryList(QDir::Files), before);   // no temporary file left behind
        QVERIFY(!QFileInfo::exists(path(u"none"_qs)));
    }

    // The disk fills in the middle of one long write and has room again
    // for the next ones (the last page of the file had some left): the
    // system wrote part and said nothing, and the PDF writer does not look
    // at the count. Files capped a little past what is written stand for
    // that disk.
    void aWriteCutShortIsAFailure_data()
    {
        QTest::addColumn<int>("writer");
        QTest::newRow("a writer on the device that ignores the count") << int(IgnoresCount);
        QTest::newRow("many small writes on the device") << int(SmallWrites);
        QTest::newRow("OutputFile::write") << int(Counted);
    }
    void aWriteCutShortIsAFailure()
    {
        QFETCH(int, writer);
        const QString target = path(u"out/short.pdf"_qs);
        {
            QFile previous(target);
            QVERIFY(previous.open(QIODevice::WriteOnly | QIODevice::Truncate));
            previous.write(Previous);
        }
        const QStringList before = QDir(path(u"out"_qs)).entryList(QDir::Files);

        rlimit unlimited{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
        const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        const auto restore = qScopeGuard([&] {
            setrlimit(RLIMIT_FSIZE, &unlimited);
            std::signal(SIGXFSZ, previousSignal);
        });
        QString message;
        try {
            OutputFile file(target);
            rlimit capped = unlimited;
            capped.rlim_cur = 20000;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &capped), 0);
            const QByteArray bytes(37710, 'x');
            if (writer == IgnoresCount)
                file.device().write(bytes);
            for (qsizetype at = 0; writer == SmallWrites && at < bytes.size(); at += 100)
                file.device().write(bytes.mid(at, 100));
            if (writer == Counted)
                file.write(bytes);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &unlimited), 0);   // room again
            file.device().write("trailer\n");
            file.commit();
            QFAIL("a file cut short was committed");
        } catch (const Error &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(u"に書き込めません"_qs) && message.contains(QDir::toNativeSeparators(target)),
                 qPrintable(message));
        QCOMPARE(contentOf(target), Previous);
        QCOMPARE(QDir(path(u"out"_qs)).entryList(QDir::Files), before);   // no temporary file left behind
    }

    // A class file that cannot be written stops the run there: the files
    // before it are complete, and the message names them.
    void rostersStopAtTheFirstFileNotWritten()
    {
        const QString folder = path(u"stop"_qs);
        QVERIFY(QDir().mkpath(folder + u"/1-2.txt"_qs));   // a folder in the place of the second file
        const test::CliRun r = test::runCli({u"--home"_qs, path(u"plain"_qs), u"textbook-files"_qs, folder});
        QCOMPARE(r.exitCode, 1);
        QVERIFY2(r.err.contains(u"同じ名前のフォルダがあります"_qs), qPrintable(r.err));
        QVERIFY2(r.err.contains(u"出力済みの名簿ファイルは 1件です（1-1.txt）。"_qs), qPrintable(r.err));
        QCOMPARE(contentOf(folder + u"/1-1.txt"_qs).count("\r\n"), 4);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{u"1-1.txt"_qs});
    }
};

QTEST_GUILESS_MAIN(TestOutputFilesCli)
#include "tst_output_files_cli.moc"
