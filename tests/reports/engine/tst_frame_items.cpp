// Pictures and framed boxes: a picture stretched into its box or at its own
// size, frames in a chosen colour, rounded frames.
#include "reports/engine/ImageItem.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/RoundedItem.h"

#include <QTest>

using namespace pelmora;

// Composes single items onto an A4-sized page and checks the image, line, text and frame
// operations they record.
class TestFrameItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installReportFonts(); }
    void pictureFillsOrKeepsItsSize_data();
    void pictureFillsOrKeepsItsSize();
    void frameTakesItsColour();
    void roundedFrameIsDrawnWhole_data();
    void roundedFrameIsDrawnWhole();
};

namespace {

PageContent compose(const ReportItem &item, bool bordersOnly = false)
{
    // An item composed at (36, 36) records its geometry shifted by 36 on both axes.
    PageContent page(QSizeF(794, 1123));
    item.compose(page, QPointF(36, 36), bordersOnly);
    return page;
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    return image;
}

} // namespace

void TestFrameItems::pictureFillsOrKeepsItsSize_data()
{
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRectF>("target");
    QTest::addColumn<QRectF>("clip");

    // A photo box of 145 × 193 at (10, 20) in a cell at (36, 36).
    QTest::newRow("square photo stretched") << true << QSize(300, 300) << QRectF(46, 56, 145, 193) << QRectF();
    // Unstretched and smaller than the box: drawn at its own size from the box's corner, with no
    // clip.
    QTest::newRow("small picture at its size") << false << QSize(40, 30) << QRectF(46, 56, 40, 30) << QRectF();
    // Unstretched and larger: drawn at its own size, clipped to the box.
    QTest::newRow("large picture cut at the box") << false << QSize(300, 300) << QRectF(46, 56, 300, 300)
                                                  << QRectF(46, 56, 145, 193);
}

void TestFrameItems::pictureFillsOrKeepsItsSize()
{
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    QFETCH(QRectF, target);
    QFETCH(QRectF, clip);

    ImageItem item;
    item.setGeometry(QRectF(10, 20, 145, 193));
    item.setStretch(stretch);
    item.setPicture(picture(size.width(), size.height()));
    const std::vector<ImageOp> images = compose(item).opsOf<ImageOp>();
    QCOMPARE(int(images.size()), 1);
    QCOMPARE(images.front().target, target);
    QCOMPARE(images.front().clip, clip);
    QCOMPARE(images.front().image.size(), size);
}

void TestFrameItems::frameTakesItsColour()
{
    ImageItem item;
    item.setGeometry(QRectF(0, 0, 145, 193));
    item.setStretch(true);
    // Half rules on all four sides, giving the four LineOps checked below.
    item.setLines(LineStyle::Half);

    // No picture: the frame alone.
    PageContent page = compose(item);
    QVERIFY(page.opsOf<ImageOp>().empty());
    QCOMPARE(int(page.opsOf<LineOp>().size()), 4);
    for (const LineOp &line : page.opsOf<LineOp>())
        QCOMPARE(line.color, QColor(Qt::black));

    // A white frame over a cell printed with its rules only leaves it blank.
    item.setPicture(picture(10, 10));
    item.borders().color = Qt::white;
    // Borders only drops the picture; the lines keep the white colour.
    page = compose(item, true);
    QVERIFY(page.opsOf<ImageOp>().empty());
    for (const LineOp &line : page.opsOf<LineOp>())
        QCOMPARE(line.color, QColor(Qt::white));
}

void TestFrameItems::roundedFrameIsDrawnWhole_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("frames");
    QTest::addColumn<qreal>("width");

    // Columns are the top and left rules; with neither set, no frame is drawn.
    QTest::newRow("no rules, no frame") << int(LineStyle::None) << int(LineStyle::None) << 0 << 0.0;
    QTest::newRow("one half rule, a thin frame") << int(LineStyle::None) << int(LineStyle::Half) << 1 << ruleWidth(LineStyle::Half);
    // The frame takes the width of its heaviest side's rule.
    QTest::newRow("the heaviest rule wins") << int(LineStyle::Single) << int(LineStyle::Half) << 1 << ruleWidth(LineStyle::Single);
}

void TestFrameItems::roundedFrameIsDrawnWhole()
{
    QFETCH(int, top);
    QFETCH(int, left);
    QFETCH(int, frames);
    QFETCH(qreal, width);

    RoundedItem item;
    item.setGeometry(QRectF(0, 0, 200, 40));
    item.setRadius(6);
    item.setFont(reportFont(15));
    item.setText(u"氏名ラベル"_qs);
    item.setLineTop(LineStyle(top));
    item.setLineLeft(LineStyle(left));
    item.borders().color = Qt::blue;

    const PageContent page = compose(item);
    // A rounded item draws its rules as one frame, never as separate lines.
    QVERIFY(page.opsOf<LineOp>().empty()); // never straight rules
    QCOMPARE(int(page.opsOf<TextOp>().size()), 1);
    const std::vector<FrameOp> drawn = page.opsOf<FrameOp>();
    QCOMPARE(int(drawn.size()), frames);
    if (frames > 0) {
        QCOMPARE(drawn.front().rect, QRectF(36, 36, 200, 40));
        QCOMPARE(drawn.front().radius, 6.0);
        QCOMPARE(drawn.front().width, width);
        QCOMPARE(drawn.front().color, QColor(Qt::blue));
    }
    // Rules only: the frame stays, the text goes.
    QVERIFY(compose(item, true).opsOf<TextOp>().empty());
    // Borders only keeps the same count of frames as the full compose.
    QCOMPARE(int(compose(item, true).opsOf<FrameOp>().size()), frames);
}

QTEST_MAIN(TestFrameItems)
#include "tst_frame_items.moc"
