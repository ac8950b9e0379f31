// The one test that runs the engine: a formula read after the cells it
// depends on changed gives the calculated value, and two books render to
// two PDFs of their active sheet alone.
#include "TemplateFixture.h"

#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"

#include <QPdfDocument>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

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
};

QTEST_MAIN(TestSpreadsheetEngine)
#include "tst_spreadsheet_engine.moc"
