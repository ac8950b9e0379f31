/*
 * Tests ReportDocument and the functions built on it. The checks cover validation of a PageRange
 * and of the template's own print range, and which pages a ranged job lays out and sends. They
 * also cover scaling of layout units to a 300 dpi device, the preview and the PDF showing the same
 * pages, refusal of a preview while a job is printing, how many pages a preview view holds at each
 * zoom, and the error for a report without data. DemoReport(n) supplies n rows. initTestCase
 * installs the fonts and checks the temporary directory that the file-writing tests use.
 */
#include "DemoReport.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/PreviewControl.h"
#include "reports/engine/PreviewSheet.h"
#include "reports/engine/ReportDocument.h"

#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;

class TestReportDocument : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageRangeIsValidated_data();
    void pageRangeIsValidated();
    void wrongRangeWritesNothing();
    void rangeSendsOnlyItsPagesAndStopsAfterTheLast();
    void layoutUnitsScaleToThe300DpiDevice();
    void previewAndPdfComeFromTheSamePages();
    void previewIsRefusedWhilePrinting();
    void previewViewsHoldPagesByZoom_data();
    void previewViewsHoldPagesByZoom();
    void reportWithoutDataHasNothingToPrint();

private:
    // Holds every PDF the tests write, and is removed when the test object is destroyed.
    QTemporaryDir m_dir;
};

namespace {

// Counts page objects in the raw PDF bytes, and returns -1 when the file cannot be opened.
int pdfPageCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead excludes /Type /Pages, the page tree node, so only leaf pages are counted.
    static const QRegularExpression pageObject(u"/Type\\s*/Page(?!s)"_qs);
    // Latin-1 maps each byte to one character, so the ASCII keywords survive among binary streams.
    return int(QString::fromLatin1(file.readAll()).count(pageObject));
}

bool isDark(const QImage &image, int x, int y)
{
    // qGray gives a grey level from 0 to 255, and anything below the midpoint counts as ink.
    return qGray(image.pixel(x, y)) < 128;
}

// A one-pixel rule on a layout pixel edge may land on either neighbour.
bool ruleNear(const QImage &image, int x, int y)
{
    return isDark(image, x, y - 1) || isDark(image, x, y) || isDark(image, x, y + 1);
}

} // namespace

void TestReportDocument::initTestCase()
{
    installReportFonts();
    QVERIFY(m_dir.isValid());
}

void TestReportDocument::pageRangeIsValidated_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<bool>("valid");

    // 0 leaves an end of the range open: 0,0 means every page, 3,0 page 3 to the end, and 0,5 up
    // to page 5.
    QTest::newRow("open") << 0 << 0 << true;
    QTest::newRow("from 3 on") << 3 << 0 << true;
    QTest::newRow("up to 5") << 0 << 5 << true;
    QTest::newRow("one page") << 4 << 4 << true;
    QTest::newRow("last before first") << 5 << 3 << false;
    // A negative first page is refused even though the last page is open.
    QTest::newRow("negative") << -1 << 0 << false;
}

void TestReportDocument::pageRangeIsValidated()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(bool, valid);

    try {
        // validate throws an Error for a bad range. For a good range control reaches
        // QVERIFY(valid).
        PageRange{first, last}.validate();
        QVERIFY(valid);
    } catch (const Error &error) {
        QVERIFY(!valid);
        QCOMPARE(error.message(), u"印刷ページ範囲が正しくありません．"_qs);
    }
}

void TestReportDocument::wrongRangeWritesNothing()
{
    DemoReport report(30);
    const QString file = m_dir.filePath(u"wrong-range.pdf"_qs);
    // The bad range is refused before any file is created, so nothing is left on disk.
    QVERIFY_THROWS_EXCEPTION(Error, writePdf(report, file, {5, 3}));
    QVERIFY(!QFile::exists(file));

    // The template's own range is checked when a job begins.
    report.page().setup().printRange = {5, 3};
    ReportDocument document(report);
    QPdfWriter writer(file);
    QVERIFY_THROWS_EXCEPTION(Error, document.beginJob(writer));
    // A refused beginJob leaves the document Idle with no page laid out.
    QCOMPARE(document.state(), ReportDocument::State::Idle);
    QCOMPARE(report.pagesLaidOut(), 0);
}

void TestReportDocument::rangeSendsOnlyItsPagesAndStopsAfterTheLast()
{
    DemoReport report(100); // ten pages of ten rows
    const QString file = m_dir.filePath(u"range.pdf"_qs);

    // The return value is the number of pages sent, 5 - 3 + 1 = 3, and pdfPageCount confirms it
    // from the file.
    QCOMPARE(writePdf(report, file, {3, 5}), 3);
    QCOMPARE(pdfPageCount(file), 3);
    // Pages 1 and 2 were laid out so that the pupils moved on; 6 never was.
    QCOMPARE(report.pagesLaidOut(), 5);

    // From page 9 with an open end, ten pages give pages 9 and 10, and layout reaches page 10.
    QCOMPARE(writePdf(report, file, {9, 0}), 2);
    QCOMPARE(pdfPageCount(file), 2);
    QCOMPARE(report.pagesLaidOut(), 10);
}

void TestReportDocument::layoutUnitsScaleToThe300DpiDevice()
{
    Report report;
    // With zero margins, layout coordinates fall straight on the page, so the rule needs no
    // offset.
    report.page().setup().margins = QMarginsF();
    TextItem *rule = report.page().addLayoutPanel(PanelAlign::Top, 200)->addItem<TextItem>(QRectF(100, 100, 200, 50));
    rule->setLineTop(LineStyle::Single);
    ReportDocument document(report);
    document.restart();
    document.layoutNextPage();

    // Layout units are 96 per inch, so the scale is 3.125, and the A4 device is 2482 × 3510 pixels
    // after rounding up.
    const qreal scale = 300.0 / 96.0;
    QImage device(QSize(qCeil(794 * scale), qCeil(1123 * scale)), QImage::Format_RGB32);
    // Setting dots per meter tells the painter the device's resolution: 300 / 0.0254 ≈ 11811.
    device.setDotsPerMeterX(qRound(300 / 0.0254));
    device.setDotsPerMeterY(qRound(300 / 0.0254));
    device.fill(Qt::white);
    QPainter painter(&device);
    document.paintPage(0, painter);
    painter.end();

    // The rule from (100, 100) to (300, 100) lands at 312.5 device pixels down,
    // from 312.5 to 937.5 across.
    QVERIFY(isDark(device, 320, 312));
    QVERIFY(isDark(device, 930, 312));
    // Row 100 is where an unscaled rule would fall. x 960 lies past the scaled end at 937.5, and y
    // 318 is below the rule's thickness.
    QVERIFY(!isDark(device, 320, 100));
    QVERIFY(!isDark(device, 960, 312));
    QVERIFY(!isDark(device, 320, 318));
}

void TestReportDocument::previewAndPdfComeFromTheSamePages()
{
    DemoReport report(15); // two pages, the second with five pupils
    ReportDocument document(report);
    document.restart();
    PreviewControl preview(document);
    preview.begin(report.page().setup().pageSize().toSize());
    // renderView returns a negative value once no page is left. At zoom 0 each view holds one
    // page.
    while (preview.renderView(0) >= 0) {
    }
    preview.end();
    QCOMPARE(preview.viewCount(), 2);
    QCOMPARE(document.pageCount(), 2);

    // Page 2: rows 1 to 5 hold pupils, rows 6 to 10 only their rules.
    const QRectF grid = report.page().setup().printableRect().adjusted(0, 60, 0, 0);
    const std::vector<TextOp> texts = document.page(1).opsOf<TextOp>();
    const auto textsInRow = [&](int row) {
        const QRectF rowRect(grid.left(), grid.top() + 40 * row, grid.width(), 40);
        return std::count_if(texts.begin(), texts.end(), [&](const TextOp &op) { return rowRect.contains(op.baseline); });
    };
    // Row indices start at 0: index 4 is the fifth row, the last with a pupil, and index 5 is the
    // first empty one.
    QVERIFY(textsInRow(4) > 0);
    QCOMPARE(textsInRow(5), 0);
    const QImage view = preview.view(1);
    // Index 8 is an empty row whose rule must still be drawn. The view is sampled in layout
    // coordinates because at zoom 0 it holds one page at full size.
    QVERIFY(ruleNear(view, int(grid.left()) + 20, int(grid.top() + 40 * 8)));
    QCOMPARE(view.format(), QImage::Format_Grayscale8);

    const QString file = m_dir.filePath(u"same.pdf"_qs);
    QCOMPARE(writePdf(report, file), 2);
    QCOMPARE(pdfPageCount(file), 2);
    QVERIFY(QFileInfo(file).size() > 1000);
}

void TestReportDocument::previewIsRefusedWhilePrinting()
{
    DemoReport report(5);
    ReportDocument document(report);
    document.restart();
    QPdfWriter writer(m_dir.filePath(u"busy.pdf"_qs));
    // While this job is open, the preview below must be refused.
    document.beginJob(writer);
    PreviewControl preview(document);
    try {
        preview.begin(QSize(794, 1123));
        QFAIL("a preview began while printing");
    } catch (const Error &error) {
        QCOMPARE(error.message(), u"プリンタが印刷中のため、プレビューを開始できません．"_qs);
    }
    // One printPage and endJob close the job, after which the preview may begin.
    document.printPage();
    document.endJob();
    preview.begin(QSize(794, 1123));
    QCOMPARE(document.state(), ReportDocument::State::Previewing);
}

void TestReportDocument::previewViewsHoldPagesByZoom_data()
{
    QTest::addColumn<int>("zoom");
    QTest::addColumn<int>("pagesPerView");

    // Halving the zoom from 50 % to 25 % quadruples the pages a view holds, from 4 to 16.
    QTest::newRow("full size") << 0 << 1;
    QTest::newRow("80 %") << 80 << 1;
    QTest::newRow("50 %") << 50 << 4;
    QTest::newRow("25 %") << 25 << 16;
}

void TestReportDocument::previewViewsHoldPagesByZoom()
{
    QFETCH(int, zoom);
    QFETCH(int, pagesPerView);
    const QSize a4(794, 1123);
    QCOMPARE(int(previewSlots(a4, zoom).size()), pagesPerView);

    DemoReport report(200); // twenty pages
    ReportDocument document(report);
    document.restart();
    PreviewControl preview(document);
    preview.begin(a4);
    // Showing the first rendered view renders exactly pagesPerView pages. With only one view the
    // preview is at both the first and the last view.
    preview.showView(preview.renderView(zoom));
    QCOMPARE(preview.pagesRendered(), pagesPerView);
    QVERIFY(preview.atFirst() && preview.atLast());
    // Page numbers here start at 1, so pagesPerView + 1 is the first page of the second view.
    // goToPage fails on it until that view is rendered.
    QVERIFY(!preview.goToPage(pagesPerView + 1)); // not rendered yet: the window beeps
    preview.renderView(zoom);
    QVERIFY(preview.goToPage(pagesPerView + 1));
    QCOMPARE(preview.currentView(), 1);
    // Going back to page 1 returns to view 0.
    QVERIFY(preview.goToPage(1));
    QCOMPARE(preview.currentView(), 0);
}

void TestReportDocument::reportWithoutDataHasNothingToPrint()
{
    // With no rows, writePdf throws NothingToPrint and creates no file.
    DemoReport report(0);
    const QString file = m_dir.filePath(u"empty.pdf"_qs);
    try {
        writePdf(report, file);
        QFAIL("an empty report was written");
    } catch (const Error &error) {
        QCOMPARE(error.message(), QString(engineTexts::NothingToPrint));
    }
    QVERIFY(!QFile::exists(file));
}

QTEST_MAIN(TestReportDocument)
#include "tst_report_document.moc"
