// pelmora-cli document over the demo school with the built-in templates and
// the spreadsheet engine: a class into one PDF, the filled workbooks kept,
// the textbook certificate's diagonals, and the refusals.
#include "CliRun.h"

#include "classwork/documents/DocumentCells.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"

#include <QDir>
#include <QFile>
#include <QPdfDocument>
#include <QRegularExpression>
#include <QtTest>

using namespace pelmora;
using pelmora::test::CliRun;
using pelmora::test::runCli;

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

        // Each kept workbook holds its pupil in DATA and shows form 1.
        const QStringList books = QDir(kept).entryList({u"*.xlsx"_qs}, QDir::Files, QDir::Name);
        QCOMPARE(books.size(), pupils);
        QStringList names;
        for (const QString &name : books) {
            const auto book = TemplateBook::open(QDir(kept).filePath(name));
            QCOMPARE(book->activeSheet(), u"小1"_qs);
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
