// The tests that run the real engine: a formula read after the cells it
// depends on changed gives the calculated value, and two books render to
// two PDFs of their active sheet alone; the resident engine renders the
// same, is started again once when LibreOffice dies under it, and gives way
// to a start a call after a second death.
#include "TemplateFixture.h"

#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"

#include <QDirIterator>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>
#include <unistd.h>

using namespace pelmora;

namespace {

// The resident LibreOffice of this test: the process listening on a pipe
// named for this process.
QList<qint64> residentOffices()
{
    const QByteArray pipe = "--accept=pipe,name=pelmora-" + QByteArray::number(::getpid()) + '-';
    QList<qint64> found;
    QDirIterator procs(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (procs.hasNext()) {
        const QString dir = procs.next();
        QFile cmdline(dir + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = cmdline.readAll();
        if (line.contains("soffice.bin") && line.contains(pipe))
            found << QFileInfo(dir).fileName().toLongLong();
    }
    return found;
}

int pagesOf(const QString &pdf)
{
    QPdfDocument document;
    return document.load(pdf) == QPdfDocument::Error::None ? document.pageCount() : -1;
}

} // namespace

class TestSpreadsheetEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void calculatesAndRenders()
    {
        QTemporaryDir dir;
        const QString form = dir.filePath(QStringLiteral("form.xlsx"));
        makeTemplate(form);

        auto book = ExcelOpenBook(form);
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        ExcelSetCell(*book, 1, 2, QStringLiteral("21"));
        ExcelSetCell(*book, 3, 2, QStringLiteral("1"));
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        QCOMPARE(ExcelGetCell(*book, 1, 1).toDouble(), 42.0);
        QCOMPARE(ExcelGetCell(*book, 2, 2).toDouble(), 0.0);
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        ExcelSetCell(*book, 1, 2, QStringLiteral("5"));
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        QCOMPARE(ExcelGetCell(*book, 1, 1).toDouble(), 10.0);   // calculated again

        const QString first = dir.filePath(QStringLiteral("one.xlsx"));
        const QString second = dir.filePath(QStringLiteral("two.xlsx"));
        book->save(first, true);
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        book->save(second, false);
        const QStringList pdfs = SpreadsheetEngine::instance().renderPdf({first, second}, dir.filePath(QStringLiteral("pdf")));
        QCOMPARE(pdfs.size(), 2);
        QPdfDocument one;
        QPdfDocument two;
        QCOMPARE(one.load(pdfs[0]), QPdfDocument::Error::None);
        QCOMPARE(two.load(pdfs[1]), QPdfDocument::Error::None);
        QCOMPARE(one.pageCount(), 1);   // the form sheet alone
        QCOMPARE(two.pageCount(), 2);   // both sheets
    }

    void residentEngineRendersAndRecovers()
    {
        QTemporaryDir dir;
        const QString form = dir.filePath(QStringLiteral("form.xlsx"));
        makeTemplate(form);
        auto book = ExcelOpenBook(form);
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        const QString printed = dir.filePath(QStringLiteral("printed.xlsx"));
        book->savePrinted(printed, {QStringLiteral("DATA")});

        SpreadsheetEngine &engine = SpreadsheetEngine::instance();
        engine.setResident(true);
        QStringList notices;
        engine.setNotice([&notices](const QString &text) { notices << text; });
        const auto render = [&](const QString &name) {
            return engine.renderPdf({printed}, dir.filePath(name)).value(0);
        };
        QCOMPARE(pagesOf(render(QStringLiteral("first"))), 1);
        QCOMPARE(residentOffices().size(), 1);
        // Formulas read go through the same engine, calculated.
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        ExcelSetCell(*book, 1, 2, QStringLiteral("4"));
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        QCOMPARE(ExcelGetCell(*book, 1, 1).toDouble(), 8.0);
        QCOMPARE(residentOffices().size(), 1);

        // Killed once: started again, unnoticed.
        ::kill(pid_t(residentOffices().value(0)), SIGKILL);
        QCOMPARE(pagesOf(render(QStringLiteral("second"))), 1);
        QCOMPARE(residentOffices().size(), 1);
        QVERIFY(notices.isEmpty());

        // Killed again: this call and the later ones start the engine each.
        ::kill(pid_t(residentOffices().value(0)), SIGKILL);
        QCOMPARE(pagesOf(render(QStringLiteral("third"))), 1);
        QCOMPARE(notices.size(), 1);
        QCOMPARE(pagesOf(render(QStringLiteral("fourth"))), 1);
        QTRY_VERIFY(residentOffices().isEmpty());
        QCOMPARE(notices.size(), 1);
        engine.setNotice({});
        engine.setResident(false);
    }
};

QTEST_MAIN(TestSpreadsheetEngine)
#include "tst_spreadsheet_engine.moc"
