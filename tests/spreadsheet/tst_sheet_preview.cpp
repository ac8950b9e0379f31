// The report window over a rendered sheet: it pages through the PDF's pages
// and PDF保存 hands over the very file.
#include "spreadsheet/windows/SheetPreview.h"

#include "common/Error.h"

#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

namespace {

void writeTwoPages(const QString &path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&writer);
    painter.drawText(QPointF(200, 200), QStringLiteral("1"));
    writer.newPage();
    painter.drawText(QPointF(200, 200), QStringLiteral("2"));
}

QByteArray bytesOf(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestSheetPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsThePagesAndSavesTheSameFile()
    {
        QTemporaryDir dir;
        const QString rendered = dir.filePath(QStringLiteral("rendered.pdf"));
        writeTwoPages(rendered);

        SheetPreviewWindow window(rendered, QStringLiteral("健康診断票"));
        QCOMPARE(window.windowTitle(), QStringLiteral("健康診断票"));
        window.show();
        // The preview starts once shown and lays out both pages.
        QTRY_COMPARE(window.counterText(), QStringLiteral("1/2"));
        QTRY_VERIFY(!window.isPumpRunning());

        const QString whole = dir.filePath(QStringLiteral("whole.pdf"));
        QVERIFY(window.savePdf(whole));
        QCOMPARE(bytesOf(whole), bytesOf(rendered));
        // A print range is laid out again: the second page alone.
        const QString part = dir.filePath(QStringLiteral("part.pdf"));
        QVERIFY(window.savePdf(part, PageRange{2, 2}));
        QPdfDocument pdf;
        QCOMPARE(pdf.load(part), QPdfDocument::Error::None);
        QCOMPARE(pdf.pageCount(), 1);
    }

    // Printing sends every page straight to the printer; with none
    // installed it says so instead of reporting pages printed.
    void printsEveryPage()
    {
        QTemporaryDir dir;
        const QString rendered = dir.filePath(QStringLiteral("rendered.pdf"));
        writeTwoPages(rendered);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        QCOMPARE(printSheetPages(rendered, QStringLiteral("様式"), &printer), 2);
        QPdfDocument printed;
        QCOMPARE(printed.load(printer.outputFileName()), QPdfDocument::Error::None);
        QCOMPARE(printed.pageCount(), 2);

        if (!QPrinterInfo::availablePrinters().isEmpty())
            QSKIP("a printer is installed here");
        QVERIFY_THROWS_EXCEPTION(Error, printSheetPages(rendered, QStringLiteral("様式")));
    }
};

QTEST_MAIN(TestSheetPreview)
#include "tst_sheet_preview.moc"
