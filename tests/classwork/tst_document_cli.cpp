// pelmora-cli document over the demo school with the built-in templates and
// the spreadsheet engine: a class into one PDF, the filled workbooks kept,
// the textbook certificate's diagonals, and the refusals. Over a stand-in
// engine: an empty engine PDF, a missing pdfunite and a workbook folder
// that cannot be written leave the previous PDF, and a run ended by a
// signal leaves no pupil data in the temporary folder and no engine.
#include "CliRun.h"
#include "StandInEngine.h"

#include "classwork/documents/DocumentCells.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

#include <sys/stat.h>

using namespace pelmora;
using pelmora::test::CliRun;
using pelmora::test::runCli;
using pelmora::test::StandInEngine;

namespace {

const QByteArray Previous = "the previous good PDF";

// An environment variable set for one scope.
struct ScopedVariable
{
    ScopedVariable(const char *name, const QString &value) : m_name(name), m_old(qgetenv(name)), m_had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    const char *m_name;
    QByteArray m_old;
    bool m_had;
};

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
}

int modeOf(const QString &path)
{
    struct stat info{};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writePrevious(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(Previous);
}

} // namespace

class TestDocumentCli : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_home;

    CliRun document(const QStringList &args) { return runCli(QStringList{u"--home"_qs, m_home, u"document"_qs} + args); }

private Q_SLOTS:
    void initTestCase()
    {
        m_home = m_dir.filePath(u"home"_qs);
        const CliRun demo = runCli({u"--home"_qs, m_home, u"demo-school"_qs, u"--pupils"_qs, u"60"_qs});
        QVERIFY2(demo.exitCode == 0, qPrintable(demo.err));
    }

    void classIntoOnePdfWithItsWorkbooks()
    {
        const QString pdf = m_dir.filePath(u"youroku1.pdf"_qs);
        const QString kept = m_dir.filePath(u"youroku1"_qs);
        const CliRun run = document({u"youroku1"_qs, u"--class"_qs, u"1-1"_qs, u"--pdf"_qs, pdf, u"--xlsx"_qs, kept});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const QRegularExpressionMatch m = QRegularExpression(u"(\\d+) 人分"_qs).match(run.out);
        QVERIFY2(m.hasMatch(), qPrintable(run.out));
        const int pupils = m.captured(1).toInt();
        QVERIFY(pupils > 1);

        // Form 1 is one page a pupil.
        QPdfDocument pages;
        QCOMPARE(pages.load(pdf), QPdfDocument::Error::None);
        QCOMPARE(pages.pageCount(), pupils);

        // Each kept workbook holds its pupil in DATA and shows form 1, with
        // every sheet of the template for the user (the engine got less).
        const QStringList books = QDir(kept).entryList({u"*.xlsx"_qs}, QDir::Files, QDir::Name);
        QCOMPARE(books.size(), pupils);
        QStringList names;
        for (const QString &name : books) {
            const auto book = TemplateBook::open(QDir(kept).filePath(name));
            QCOMPARE(book->activeSheet(), u"小1"_qs);
            QCOMPARE(book->sheetNames(), QStringList({u"DATA"_qs, u"小1"_qs, u"中1"_qs, u"小2"_qs, u"中2"_qs}));
            QCOMPARE(book->cell(u"DATA"_qs, 2, 2).toDouble(), 1.0);   // GAKUNEN
            QCOMPARE(book->cell(u"DATA"_qs, 3, 2).toString(), u"1"_qs);   // CLASS
            names << book->cell(u"DATA"_qs, 7, 2).toString() + book->cell(u"DATA"_qs, 8, 2).toString();
            QVERIFY(!names.last().isEmpty());
        }
        names.removeDuplicates();
        QCOMPARE(names.size(), pupils);
    }

    void textbookStrikesTheSubjectsWithoutBooks()
    {
        const QString pdf = m_dir.filePath(u"textbook.pdf"_qs);
        const QString kept = m_dir.filePath(u"textbook"_qs);
        const CliRun run = document({u"textbook"_qs, u"--pupil"_qs, u"1"_qs, u"--pdf"_qs, pdf, u"--xlsx"_qs, kept});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        QVERIFY(QFileInfo(pdf).size() > 0);

        const auto book = ExcelOpenBook(QDir(kept).filePath(u"textbook-001.xlsx"_qs));
        QCOMPARE(book->activeSheet(), u"小"_qs);
        int struck = 0;
        const auto cells = textbookDiagonalCells(u"小"_qs);
        for (const auto &[row, column] : cells) {
            const bool zero = ExcelGetCell(*book, row, column).toString() == u"0"_qs;
            QCOMPARE(book->borderOf(row, column, 6) == 1, zero);
            struck += zero ? 1 : 0;
        }
        // The pupil's grade gets no books in some subjects and books in others.
        QVERIFY(struck > 0 && struck < cells.size());
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("exitCode");
        const QString pdf = m_dir.filePath(u"refused.pdf"_qs);
        QTest::newRow("unknown document") << QStringList{u"report"_qs, u"--blank"_qs, u"--pdf"_qs, pdf} << 2;
        QTest::newRow("two modes") << QStringList{u"youroku1"_qs, u"--blank"_qs, u"--pupil"_qs, u"1"_qs, u"--pdf"_qs, pdf}
                                   << 2;
        QTest::newRow("no blank certificate") << QStringList{u"textbook"_qs, u"--blank"_qs, u"--pdf"_qs, pdf} << 2;
        QTest::newRow("no class certificate") << QStringList{u"textbook"_qs, u"--class"_qs, u"1-1"_qs, u"--pdf"_qs, pdf}
                                              << 2;
        QTest::newRow("bad class") << QStringList{u"kenshin"_qs, u"--class"_qs, u"1年1組"_qs, u"--pdf"_qs, pdf} << 2;
        QTest::newRow("empty class") << QStringList{u"kenshin"_qs, u"--class"_qs, u"5-9"_qs, u"--pdf"_qs, pdf} << 1;
    }

    void refusals()
    {
        QFETCH(QStringList, args);
        QFETCH(int, exitCode);
        const CliRun run = document(args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY(!QFile::exists(args.at(args.indexOf(u"--pdf"_qs) + 1)));
    }

    // With a stand-in engine: a class joined into one PDF of a page each,
    // and nothing left in the temporary folder.
    void standInClassLeavesNothing()
    {
        StandInEngine standIn({});
        QTemporaryDir temp;
        const ScopedVariable tmp("TMPDIR", temp.path());
        const ScopedVariable engine("PELMORA_SPREADSHEET_ENGINE", standIn.program());
        const QString pdf = m_dir.filePath(u"stand-in.pdf"_qs);
        const CliRun run = document({u"kenshin"_qs, u"--class"_qs, u"1-1"_qs, u"--pdf"_qs, pdf});
        QVERIFY2(run.exitCode == 0, qPrintable(run.err));
        const int pupils = QRegularExpression(u"(\\d+) 人分"_qs).match(run.out).captured(1).toInt();
        QVERIFY(pupils > 1);
        QPdfDocument pages;
        QCOMPARE(pages.load(pdf), QPdfDocument::Error::None);
        QCOMPARE(pages.pageCount(), pupils);
        QVERIFY2(entriesOf(temp.path()).isEmpty(), qPrintable(entriesOf(temp.path()).join(u' ')));
    }

    // Each failure is named, and the previous PDF stays as it was.
    void failuresKeepThePreviousPdf_data()
    {
        QTest::addColumn<bool>("emptyPdfs");
        QTest::addColumn<bool>("noJoiner");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("empty engine PDF") << true << false << QStringList{u"--pupil"_qs, u"1"_qs}
                                          << QStringList{u"0 バイトの空のファイルです"_qs};
        QTest::newRow("no pdfunite") << false << true << QStringList{u"--class"_qs, u"1-1"_qs}
                                     << QStringList{u"「pdfunite」が見つかりません"_qs, u"poppler-utils"_qs};
        // Workbooks go before the PDF: one that cannot be written stops the run first.
        QTest::newRow("workbook folder unwritable")
            << false << false << QStringList{u"--class"_qs, u"1-1"_qs, u"--xlsx"_qs, m_dir.filePath(u"a-file/books"_qs)}
            << QStringList{u"a-file"_qs};
    }
    void failuresKeepThePreviousPdf()
    {
        QFETCH(bool, emptyPdfs);
        QFETCH(bool, noJoiner);
        QFETCH(QStringList, args);
        QFETCH(QStringList, expected);
        writePrevious(m_dir.filePath(u"a-file"_qs));
        const QString pdf = m_dir.filePath(u"previous.pdf"_qs);
        writePrevious(pdf);
        StandInEngine standIn({.emptyPdfs = emptyPdfs});
        const ScopedVariable engine("PELMORA_SPREADSHEET_ENGINE", standIn.program());
        QTemporaryDir emptyPath;
        const ScopedVariable path("PATH", noJoiner ? emptyPath.path() : qEnvironmentVariable("PATH"));
        const CliRun run = document(QStringList{u"kenshin"_qs} + args + QStringList{u"--pdf"_qs, pdf});
        QCOMPARE(run.exitCode, 1);
        for (const QString &text : expected)
            QVERIFY2(run.err.contains(text), qPrintable(run.err));
        QCOMPARE(contentOf(pdf), Previous);
    }

    // A class run ended by a signal while the engine works: the engine and
    // its children end, and the filled workbooks (owner-only while there)
    // go with the work folder; after SIGKILL the next start removes it.
    void endedRunLeavesNothing_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
        QTest::newRow("SIGKILL") << int(SIGKILL);
    }
    void endedRunLeavesNothing()
    {
        QFETCH(int, signal);
        // A test started in the background may have inherited SIGINT ignored;
        // the tool is started as from a terminal.
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGHUP, SIG_DFL);
        StandInEngine standIn({.hangAt = 3});
        QTemporaryDir temp;
        const ScopedVariable tmp("TMPDIR", temp.path());
        const ScopedVariable engine("PELMORA_SPREADSHEET_ENGINE", standIn.program());
        const QString pdf = m_dir.filePath(u"ended.pdf"_qs);
        const auto cli = test::startCli(
            {u"--home"_qs, m_home, u"document"_qs, u"youroku1"_qs, u"--class"_qs, u"1-1"_qs, u"--pdf"_qs, pdf});
        QTRY_VERIFY_WITH_TIMEOUT(StandInEngine::pidIn(standIn.sleeperFile()) > 0, 60000);

        const QStringList folders = entriesOf(temp.path());
        QVERIFY2(folders.size() == 1, qPrintable(folders.join(u' ')));
        const QString work = temp.filePath(folders.first());
        QCOMPARE(modeOf(work), 0700);
        const QString documentFolder = QDir(work).entryInfoList({u"document-*"_qs}, QDir::Dirs).value(0).filePath();
        const QFileInfoList books = QDir(documentFolder).entryInfoList({u"*.xlsx"_qs}, QDir::Files);
        QVERIFY(!books.isEmpty());
        for (const QFileInfo &book : books)
            QCOMPARE(modeOf(book.filePath()), 0600);

        ::kill(pid_t(cli->processId()), signal);
        QVERIFY(cli->waitForFinished(30000));
        QCOMPARE(cli->exitStatus(), QProcess::CrashExit);   // ended by the signal, as before
        QTRY_VERIFY(!test::processRunning(StandInEngine::pidIn(standIn.pidFile())));
        QTRY_VERIFY(!test::processRunning(StandInEngine::pidIn(standIn.sleeperFile())));
        QVERIFY(!QFile::exists(pdf));
        if (signal == SIGKILL) {
            QCOMPARE(entriesOf(temp.path()), folders);
            runCli({u"--home"_qs, m_home, u"status"_qs});   // any command clears what a killed run left
        }
        QCOMPARE(entriesOf(temp.path()), QStringList());
    }

    void engineMissingWritesNothing()
    {
        const QString pdf = m_dir.filePath(u"no-engine.pdf"_qs);
        qputenv("PELMORA_SPREADSHEET_ENGINE", m_dir.filePath(u"no-such-engine"_qs).toLocal8Bit());
        const CliRun run = document({u"youroku1"_qs, u"--blank"_qs, u"--pdf"_qs, pdf});
        qunsetenv("PELMORA_SPREADSHEET_ENGINE");
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(u"LibreOffice"_qs), qPrintable(run.err));
        QVERIFY(!QFile::exists(pdf));
    }
};

QTEST_GUILESS_MAIN(TestDocumentCli)
#include "tst_document_cli.moc"
