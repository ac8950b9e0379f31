/*
 * Tests how the text items compose into TextOp operations. The checks cover JustifiedText
 * spreading characters evenly and narrowing of text too wide for its box. They also cover
 * alignment inside margins, VariableText wrapping and shrinking to its box, clipping only on
 * overflow, narrowAlike giving several items one stretch, a vertical family written top-down, and
 * FieldItem taking its text from a ModelRecordSource. compose builds a fresh A4-sized PageContent,
 * composes one item at the origin and returns only its text ops. advance measures an op's text in
 * the op's own font.
 */
#include "reports/engine/FieldItem.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LineBreaker.h"
#include "reports/engine/ModelRecordSource.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/VariableText.h"

#include <QFontMetricsF>
#include <QStandardItemModel>
#include <QTest>

using namespace pelmora;

class TestTextItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void justifiedSpreadsCharacters_data();
    void justifiedSpreadsCharacters();
    void tooWideTextIsNarrowedToFit_data();
    void tooWideTextIsNarrowedToFit();
    void alignsInsideMargins();
    void variableTextWrapsWithoutMarkAtLineStart();
    void onlyOverflowingTextIsClipped();
    void longTextShrinksThenEndsWithEllipsis_data();
    void longTextShrinksThenEndsWithEllipsis();
    void linesOfOneTextNarrowAlike();
    void verticalFontWritesTopDown();
    void fieldItemFollowsRecordSource();
};

namespace {

std::vector<TextOp> compose(const ReportItem &item, bool bordersOnly = false)
{
    // A fresh page for each call keeps ops from earlier compositions out of the result.
    PageContent page(QSizeF(794, 1123));
    item.compose(page, QPointF(0, 0), bordersOnly);
    return page.opsOf<TextOp>();
}

qreal advance(const TextOp &op)
{
    // Measured in the op's font, so stretch and letter spacing set by the item are included.
    return QFontMetricsF(op.font).horizontalAdvance(op.text);
}

} // namespace

void TestTextItems::initTestCase()
{
    installReportFonts();
}

void TestTextItems::justifiedSpreadsCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("width");

    // The left and right margins of 10 leave width - 20 for the characters to spread over.
    QTest::newRow("name with a blank") << u"山田 太郎"_qs << 200.0;
    QTest::newRow("two characters") << u"氏名"_qs << 97.0;
    // Nine characters at 15 pixels need far more than the 60 pixels inside the margins. The gap
    // check still requires the characters not to overlap.
    QTest::newRow("wider than its box") << u"佐々木小次郎左衛門"_qs << 80.0;
    // 氏名 of ten full-width characters each, the most the fields hold.
    QTest::newRow("longest name in the roster's name cell") << u"勅使河原左衛門三郎丸 小鳥遊美咲子花音々"_qs << 124.0;
}

void TestTextItems::justifiedSpreadsCharacters()
{
    QFETCH(QString, text);
    QFETCH(qreal, width);

    JustifiedText item;
    item.setGeometry(QRectF(100, 50, width, 30));
    item.setMargins(10, 0);
    item.setFont(reportFont(15));
    item.setText(text);
    const std::vector<TextOp> ops = compose(item);

    // There is one op per character, the blank included, so each can be placed on its own.
    QCOMPARE(qsizetype(ops.size()), text.size());
    // The first character starts at the left margin, 100 + 10 = 110. The last ends at the right
    // margin, 100 + width - 10.
    QCOMPARE(ops.front().baseline.x(), 110.0);
    QVERIFY(qAbs(ops.back().baseline.x() + advance(ops.back()) - (100 + width - 10)) < 0.01);
    // The gap after the first character is the reference that every later gap must match within
    // 0.01.
    const qreal gap = ops[1].baseline.x() - ops[0].baseline.x() - advance(ops[0]);
    for (size_t i = 1; i < ops.size(); ++i) {
        const qreal thisGap = ops[i].baseline.x() - ops[i - 1].baseline.x() - advance(ops[i - 1]);
        QVERIFY(qAbs(thisGap - gap) < 0.01);
    }
    // Neighbours never overprint.
    QVERIFY2(gap > -0.01, qPrintable(QString::number(gap)));
}

void TestTextItems::tooWideTextIsNarrowedToFit_data()
{
    QTest::addColumn<bool>("justified");
    QTest::addColumn<qreal>("charSpace");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("narrowed");

    // The 112-wide box with margins of 6 leaves 100 pixels, from x 26 to 126. narrowed says
    // whether the font stretch must drop below 100.
    QTest::newRow("spread, fits") << true << 0.0 << u"山田 太郎"_qs << false;
    QTest::newRow("spread, twelve characters") << true << 0.0 << u"長谷川左衛門 五郎兵衛丸"_qs << true;
    QTest::newRow("plain, fits") << false << 0.0 << u"1-1【男】"_qs << false;
    // A character space of 5 pushes this text past the 100 pixels available.
    QTest::newRow("plain, spaced out") << false << 5.0 << u"ひまわり学級特別支援【男】"_qs << true;
    QTest::newRow("plain, telephone") << false << 0.0 << u"090-1234-5678-9012"_qs << true;
}

void TestTextItems::tooWideTextIsNarrowedToFit()
{
    QFETCH(bool, justified);
    QFETCH(qreal, charSpace);
    QFETCH(QString, text);
    QFETCH(bool, narrowed);

    std::unique_ptr<TextItem> item = justified ? std::make_unique<JustifiedText>() : std::make_unique<TextItem>();
    item->setGeometry(QRectF(20, 0, 112, 30));
    item->setMargins(6, 0);
    item->setFont(reportFont(13));
    item->setCharSpace(charSpace);
    item->setNarrowToFit(true);
    item->setText(text);
    const std::vector<TextOp> ops = compose(*item);

    QVERIFY(!ops.empty());
    const qreal left = ops.front().baseline.x();
    qreal right = left;
    for (const TextOp &op : ops) {
        // Narrowing stands in for clipping here, so no op may carry a clip rectangle.
        QVERIFY(op.clip.isNull());
        // Stretch 0 means none was set, so only a value from 1 to 99 counts as narrowed.
        QCOMPARE(op.font.stretch() > 0 && op.font.stretch() < 100, narrowed);
        // Qt counts the spacing after the last character too.
        right = qMax(right, op.baseline.x() + advance(op) - op.font.letterSpacing());
    }
    QVERIFY2(left >= 26 - 0.01 && right <= 126 + 0.05, qPrintable(u"%1 to %2"_qs.arg(left).arg(right)));
    // Narrowed no more than needed: the text still fills its box.
    if (narrowed)
        QVERIFY2(right - left > 100 * 0.97, qPrintable(QString::number(right - left)));
}

void TestTextItems::alignsInsideMargins()
{
    TextItem item;
    item.setGeometry(QRectF(0, 0, 200, 40));
    // Margins of 6 across and 4 down leave the inner box 6 to 194 wide and 4 to 36 high.
    item.setMargins(6, 4);
    item.setFont(reportFont(15));
    item.setText(u"１２３"_qs);

    item.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    TextOp op = compose(item).front();
    const QFontMetricsF metrics(op.font);
    // Right aligned, the text ends at 200 - 6. Bottom aligned, the descent ends at 40 - 4.
    QVERIFY(qAbs(op.baseline.x() + advance(op) - 194) < 0.01);
    QVERIFY(qAbs(op.baseline.y() + metrics.descent() - 36) < 0.01);

    // The ascent turns the top-left of the layout into a baseline.
    item.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    op = compose(item).front();
    // Centred text has its middle on 100, the middle of the box.
    QVERIFY(qAbs(op.baseline.x() + advance(op) / 2 - 100) < 0.01);
    QVERIFY(qAbs(op.baseline.y() - (4 + metrics.ascent())) < 0.01);

    // Borders only: the rules without the text.
    item.setLines(LineStyle::Single);
    // With bordersOnly no TextOp is produced, even though lines are now set. The rules come out as
    // other ops, which compose does not return.
    QVERIFY(compose(item, true).empty());
}

void TestTextItems::variableTextWrapsWithoutMarkAtLineStart()
{
    // Seven full-width characters a line: the eighth of each sentence is a mark.
    const QString text = u"兄、一郎（３年１組）。妹、春子（１年２組）。弟、次郎（未就学）。"_qs;
    VariableText item;
    item.setFont(reportFont(10));
    // An eighth 10-pixel character would need 80 pixels, more than 70.5.
    item.setGeometry(QRectF(0, 0, 70.5, 100));
    item.setLeading(2);
    item.setText(text);
    const std::vector<TextOp> ops = compose(item);

    QVERIFY(ops.size() > 3);
    QString joined;
    // Each line's baseline drops by the font height plus the leading of 2.
    const qreal lineStep = QFontMetricsF(ops.front().font).height() + 2;
    for (size_t i = 0; i < ops.size(); ++i) {
        QVERIFY2(!LineBreaker::mayNotStartLine(ops[i].text.front()), qPrintable(ops[i].text));
        QVERIFY(advance(ops[i]) <= 70.5 + 10); // at most one character carried or hung
        if (i > 0)
            QVERIFY(qAbs(ops[i].baseline.y() - ops[i - 1].baseline.y() - lineStep) < 0.01);
        joined += ops[i].text;
    }
    // Joining the lines gives back the exact text, so no character is lost or added at a break.
    QCOMPARE(joined, text);
}

void TestTextItems::onlyOverflowingTextIsClipped()
{
    TextItem item;
    item.setFont(reportFont(13));
    item.setGeometry(QRectF(10, 10, 60, 20));
    item.setText(u"山田"_qs);
    // 山田 fits in 60 pixels, so its op carries a null clip.
    QVERIFY(compose(item).front().clip.isNull());

    item.setText(u"東京都千代田区一ツ橋"_qs);
    // The overflowing text is clipped to exactly the item's geometry rectangle.
    QCOMPARE(compose(item).front().clip, QRectF(10, 10, 60, 20));
}

void TestTextItems::longTextShrinksThenEndsWithEllipsis_data()
{
    QTest::addColumn<int>("characters");
    QTest::addColumn<bool>("whole");
    // Three lines of 10 characters at 11 px in a box of 120 × 48.
    QTest::newRow("fits as it is") << 25 << true;
    // 40 characters are more than the 30 that fit at 11 px, so the font shrinks until all of them
    // fit.
    QTest::newRow("shrinks") << 40 << true;
    // 120 characters do not fit even at the smallest legible size, so the text is cut and ends
    // with an ellipsis.
    QTest::newRow("too long even at the smallest size") << 120 << false;
}

void TestTextItems::longTextShrinksThenEndsWithEllipsis()
{
    QFETCH(int, characters);
    QFETCH(bool, whole);
    const QString text = QString(characters, QChar(0x6728)); // 木
    VariableText item;
    item.setGeometry(QRectF(0, 0, 120, 48));
    item.setFont(reportFont(11));
    item.setMargins(3, 4);
    // Shrinking stops at this pixel size, and below it the text is cut instead.
    item.setShrinkLimit(kSmallestLegiblePixelSize);
    item.setText(text);

    QString printed;
    qreal bottom = 0;
    for (const TextOp &op : compose(item)) {
        // Neither shrinking nor cutting relies on clipping.
        QVERIFY2(op.clip.isNull(), qPrintable(op.text));
        QVERIFY(op.font.pixelSize() >= kSmallestLegiblePixelSize);
        // No line may run past the right edge at 120, and no descent past the bottom at 48.
        QVERIFY(op.baseline.x() + advance(op) <= 120);
        bottom = qMax(bottom, op.baseline.y() + QFontMetricsF(op.font).descent());
        printed += op.text;
    }
    QVERIFY(bottom <= 48);
    // When the text is cut, it must end in U+2026, the ellipsis, and be shorter than the source.
    if (whole)
        QCOMPARE(printed, text);
    else
        QVERIFY2(printed.endsWith(QChar(0x2026)) && printed.size() < text.size(), qPrintable(printed));
}

void TestTextItems::linesOfOneTextNarrowAlike()
{
    // The first line needs narrowing, the second would fit as it is: both
    // come out in one width per character.
    TextItem first, second;
    for (TextItem *item : {&first, &second}) {
        item->setGeometry(QRectF(0, 0, 100, 11));
        item->setFont(reportFont(11));
        item->setNarrowToFit(true);
    }
    // At roughly 11 pixels a character, twenty need about 220 of the 100 available and five need
    // about 55, so only the first needs narrowing.
    first.setText(QString(20, QChar(0x6728)));
    second.setText(QString(5, QChar(0x6728)));
    // Both items receive the same stretch, and it is enough to fit the wider text.
    narrowAlike({&first, &second});
    const std::vector<TextOp> a = compose(first), b = compose(second);
    QCOMPARE(a.size(), size_t(1));
    QCOMPARE(b.size(), size_t(1));
    QVERIFY(a.front().font.stretch() < 100);
    QCOMPARE(b.front().font.stretch(), a.front().font.stretch());
    // Half a pixel of slack over 100 allows for the stretched advance.
    QVERIFY(advance(a.front()) <= 100.5);

    // Texts that fit are drawn as they are.
    first.setText(QString(5, QChar(0x6728)));
    narrowAlike({&first, &second});
    for (const TextItem *item : {&first, &second}) {
        const int stretch = compose(*item).front().font.stretch();
        // Either 0 (no stretch set) or 100 (unstretched) counts as drawn as it is.
        QVERIFY2(stretch == QFont::AnyStretch || stretch == QFont::Unstretched, qPrintable(QString::number(stretch)));
    }
}

void TestTextItems::verticalFontWritesTopDown()
{
    // A label in "@ＭＳ 明朝", spread from the top to the bottom of its box.
    JustifiedText item;
    item.setGeometry(QRectF(0, 0, 40, 200));
    // The ops carry the family without the @ prefix, so the item itself removes it.
    item.setFont(reportFont(16, u"@"_qs + kMinchoFamily));
    item.setAlignment(Qt::AlignVCenter);
    // Eight characters counting the blank, so index 5 is the long vowel mark and index 7 is 。.
    item.setText(u"さとう ちーこ。"_qs);
    const std::vector<TextOp> ops = compose(item);

    QCOMPARE(int(ops.size()), 8);
    QString marks;
    for (const TextOp &op : ops) {
        QCOMPARE(op.font.family(), kMinchoFamily);
        marks += op.rotation == 90 ? u'R' : u'-';
    }
    // The long vowel mark lies on its side; every other character stands.
    QCOMPARE(marks, u"-----R--"_qs);
    // Upright characters share the column's middle and go down the box.
    for (size_t i = 1; i < ops.size(); ++i) {
        // Index 7 is 。, which sits off the middle, and turned characters are checked below.
        if (ops[i].rotation == 0 && i != 7)
            QVERIFY(qAbs(ops[i].baseline.x() + advance(ops[i]) / 2 - 20) < 0.01);
        QVERIFY(ops[i].baseline.y() > ops[i - 1].baseline.y());
    }
    // The first baseline falls within the top 16 pixels, one square at this size.
    QVERIFY(ops.front().baseline.y() < 16);
    // The turned mark's ink sits on the column's middle.
    const QRectF dash = QFontMetricsF(ops[5].font).tightBoundingRect(ops[5].text);
    // For a glyph turned by 90, baseline x minus the vertical centre of its ink lands on the
    // column's middle at 20.
    QVERIFY(qAbs(ops[5].baseline.x() - dash.center().y() - 20) < 0.01);
    // 。 stands in the upper right of the last square, which ends at the bottom.
    const QRectF stop = QFontMetricsF(ops[7].font).tightBoundingRect(ops[7].text);
    QVERIFY(ops[7].baseline.x() + stop.left() > 20);
    // Its ink must lie within the last 16-pixel square, between 184 and 192.
    QVERIFY(ops[7].baseline.y() + stop.bottom() < 200 - 8);
    QVERIFY(ops[7].baseline.y() + stop.top() > 200 - 16);
}

void TestTextItems::fieldItemFollowsRecordSource()
{
    QStandardItemModel model;
    // The item asks for bangou and Birthday while the headers are upper case, so field lookup
    // ignores case.
    model.setHorizontalHeaderLabels({u"BANGOU"_qs, u"BIRTHDAY"_qs});
    model.appendRow({new QStandardItem(u"1"_qs), new QStandardItem()});
    model.appendRow({new QStandardItem(u"2"_qs), new QStandardItem()});
    // Only the first row has a birthday, and the second row's value stays empty.
    model.setData(model.index(0, 1), QDate(2001, 5, 10));

    ModelRecordSource source(&model);
    int changes = 0;
    source.dataChanged = [&] { ++changes; };
    FieldItem number;
    number.setGeometry(QRectF(0, 0, 40, 20));
    number.setDataSource(&source);
    number.setDataField(u"bangou"_qs);
    // The copy keeps the geometry and the data source, so only the field differs.
    FieldItem birthday = number;
    birthday.setDataField(u"Birthday"_qs);

    source.first();
    QCOMPARE(compose(number).front().text, u"1"_qs);
    // A QDate is printed as year/month/day with zero padding.
    QCOMPARE(compose(birthday).front().text, u"2001/05/10"_qs);
    source.next();
    QVERIFY(!source.atEnd());
    QCOMPARE(compose(number).front().text, u"2"_qs);
    // An empty value produces no op at all.
    QVERIFY(compose(birthday).empty());
    // Past the last record the last one stays current.
    source.next();
    QVERIFY(source.atEnd());
    QCOMPARE(compose(number).front().text, u"2"_qs);
    // The three moves so far gave two dataChanged calls.
    QCOMPARE(changes, 2);

    model.removeRows(0, 2);
    source.first();
    QVERIFY(source.atEnd());
    // On an emptied model, first() is at the end straight away and fires no dataChanged.
    QCOMPARE(changes, 2);
}

QTEST_MAIN(TestTextItems)
#include "tst_text_items.moc"
