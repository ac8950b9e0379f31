// The demo roster on paper: two pages to PDF and to preview images. With
// PELMORA_REPORT_DEMO_DIR set, the files stay there to be looked at.

#include "DemoReport.h"

#include "reports/engine/PdfExport.h"
#include "reports/engine/ReportDocument.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;

class TestReportDemo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void layoutTypefacesAreMincho_data();
    void layoutTypefacesAreMincho();
    void rendersTwoPagesToPdfAndImages();
};

void TestReportDemo::layoutTypefacesAreMincho_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("installed");

    // Each family constant is paired with the family name that QFontInfo must report after
    // installReportFonts, so a fallback font fails the row.
    QTest::newRow("fixed pitch") << kMinchoFamily << u"BIZ UDMincho"_qs;
    QTest::newRow("proportional") << kProportionalMinchoFamily << u"BIZ UDPMincho"_qs;
}

void TestReportDemo::layoutTypefacesAreMincho()
{
    QFETCH(QString, family);
    QFETCH(QString, installed);
    installReportFonts();
    // QFontInfo reports the font that was actually matched, not the one requested.
    QCOMPARE(QFontInfo(reportFont(15, family)).family(), installed);
}

void TestReportDemo::rendersTwoPagesToPdfAndImages()
{
    installReportFonts();
    QTemporaryDir temporary;
    const QString keepIn = qEnvironmentVariable("PELMORA_REPORT_DEMO_DIR");
    // When the variable is empty the files go into the temporary directory, which is removed with
    // its contents at the end of the test.
    const QDir dir(keepIn.isEmpty() ? temporary.path() : keepIn);
    QVERIFY(dir.exists());

    DemoReport report(15);
    const QString pdf = dir.filePath(u"demo-roster.pdf"_qs);
    // writePdf returns the number of pages written, and fifteen rows make two pages.
    QCOMPARE(writePdf(report, pdf), 2);
    QVERIFY(QFileInfo(pdf).size() > 1000);

    ReportDocument document(report);
    document.restart();
    // Each layoutNextPage lays out one more page and returns its index, until finished() holds.
    while (!document.finished()) {
        const int page = document.layoutNextPage();
        const QImage image = document.pageImage(page);
        // 794 × 1123 is A4 at 96 pixels per inch.
        QCOMPARE(image.size(), QSize(794, 1123));
        QVERIFY(image.save(dir.filePath(u"demo-roster-%1.png"_qs.arg(page + 1))));
    }
    QCOMPARE(document.pageCount(), 2);
}

QTEST_MAIN(TestReportDemo)
#include "tst_report_demo.moc"
