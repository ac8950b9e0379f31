/*
 * Checks the kana and width conversions with table-driven QtTest rows: each row names a conversion
 * as a function pointer, gives an input and the expected output, and one shared test runs it. That
 * test also requires that input which has a CP932 form still has one after mapping. A second table
 * checks that toHalfWidth cuts its result so that the CP932 length stays within
 * kHalfWidthMaxBytes, counting the bytes after mapping.
 */
#include "text/Cp932.h"
#include "text/KanaWidth.h"

#include <QTest>

using namespace pelmora::text;

using Mapping = QString (*)(const QString &);
// Registering the function-pointer type lets QTest store a conversion in a data column, so every
// conversion can share one test body.
Q_DECLARE_METATYPE(Mapping)

class TestKanaWidth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mappings_data();
    void mappings();
    void halfWidthIsCutAt1023Bytes_data();
    void halfWidthIsCutAt1023Bytes();
};

void TestKanaWidth::mappings_data()
{
    QTest::addColumn<Mapping>("mapping");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Each conversion is first bound to a Mapping constant, so the rows stream a plain pointer of
    // the column's type.
    const Mapping half = toHalfWidth;
    QTest::newRow("half: address") << half << u"２丁目１２－３"_qs << u"2丁目12-3"_qs;
    QTest::newRow("half: voiced katakana") << half << u"ガヴァパ"_qs << u"ｶﾞｳﾞｧﾊﾟ"_qs;
    QTest::newRow("half: latin and space") << half << u"ＡＢ　ｃ"_qs << u"AB c"_qs;
    QTest::newRow("half: punctuation") << half << u"「ア」、。・ー！？（）"_qs << u"｢ｱ｣､｡･ｰ!?()"_qs;
    // Both the full-width tilde and the wave dash become ASCII '~'. The next row does the same for
    // the full-width hyphen and U+2212.
    QTest::newRow("half: wave dash forms") << half << u"1\uFF5E3 1\u301C3"_qs << u"1~3 1~3"_qs;
    QTest::newRow("half: minus forms") << half << u"1\uFF0D2 1\u22122"_qs << u"1-2 1-2"_qs;
    QTest::newRow("half: sound marks") << half << u"゛゜"_qs << u"ﾞﾟ"_qs;
    QTest::newRow("half: kanji hiragana stay") << half << u"山田ひらがな"_qs << u"山田ひらがな"_qs;
    // Yen, cent and pound keep their full-width forms.
    QTest::newRow("half: currency stays") << half << u"￥100￠￡"_qs << u"￥100￠￡"_qs;
    QTest::newRow("half: symbols stay") << half << u"←■○│ヵヶ"_qs << u"←■○│ヵヶ"_qs;
    // A null input must come back null, not merely empty.
    QTest::newRow("half: null") << half << QString() << QString();

    const Mapping full = toFullWidthAscii;
    QTest::newRow("full: digits blank hyphen") << full << u"2-1 A"_qs << u"２－１　Ａ"_qs;
    QTest::newRow("full: era date") << full << u"平成20年 4月 1日"_qs << u"平成２０年　４月　１日"_qs;
    QTest::newRow("full: punctuation") << full << u"~\\\"'"_qs << u"～＼＂＇"_qs;
    QTest::newRow("full: half katakana stays") << full << u"ｱ漢"_qs << u"ｱ漢"_qs;

    const Mapping toKata = hiraganaToKatakana;
    QTest::newRow("kata: name") << toKata << u"やまだ　たろう"_qs << u"ヤマダ　タロウ"_qs;
    QTest::newRow("kata: vu, long mark, iteration") << toKata << u"ゔぃーゝ"_qs << u"ヴィーヽ"_qs;
    QTest::newRow("kata: others stay") << toKata << u"漢ｱA"_qs << u"漢ｱA"_qs;

    const Mapping toHira = katakanaToHiragana;
    QTest::newRow("hira: name") << toHira << u"ヤマダ"_qs << u"やまだ"_qs;
    QTest::newRow("hira: half width") << toHira << u"ﾔﾏﾀﾞ ﾊﾟﾝ"_qs << u"やまだ ぱん"_qs;
    QTest::newRow("hira: long mark stays") << toHira << u"ラーメン"_qs << u"らーめん"_qs;
    QTest::newRow("hira: iteration marks") << toHira << u"ヽヾ"_qs << u"ゝゞ"_qs;
    QTest::newRow("hira: vu, small ka ke stay") << toHira << u"ヴヵヶ"_qs << u"ヴヵヶ"_qs;

    const Mapping kataHalf = katakanaToHalfWidth;
    QTest::newRow("kana half: name") << kataHalf << u"ヤマダ"_qs << u"ﾔﾏﾀﾞ"_qs;
    QTest::newRow("kana half: marks") << kataHalf << u"ガッコウ・ー゛"_qs << u"ｶﾞｯｺｳ･ｰﾞ"_qs;
    QTest::newRow("kana half: others stay") << kataHalf << u"２ひら漢　"_qs << u"２ひら漢　"_qs;
}

void TestKanaWidth::mappings()
{
    QFETCH(Mapping, mapping);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    // Each conversion is a free function taking and returning a QString, called through the
    // fetched pointer.
    const QString result = mapping(input);
    QCOMPARE(result, expected);
    // A mapping must never turn storable text into text with no CP932 form.
    if (canEncodeCp932(input))
        QVERIFY(canEncodeCp932(result));
}

void TestKanaWidth::halfWidthIsCutAt1023Bytes_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Each kanji takes two CP932 bytes. 511 of them make 1022 bytes, and one more would make 1024,
    // past 1023, so no half character is kept.
    QTest::newRow("kanji: 1022 bytes, no half character")
        << QString(600, u'漢') << QString(511, u'漢');
    // A one-byte 'a' first makes 1 + 511 × 2 = 1023 bytes, exactly the limit.
    QTest::newRow("odd start fills 1023") << u"a"_qs + QString(600, u'漢') << u"a"_qs + QString(511, u'漢');
    QTest::newRow("full-width latin becomes single bytes")
        << QString(1100, u'Ａ') << QString(1023, u'A');
    // Each ガ becomes ｶﾞ, two one-byte characters. 511 pairs make 1022 bytes, so only the ｶ of the
    // 512th fits and its mark is dropped.
    QTest::newRow("voiced kana counted after mapping")
        << QString(512, u'ガ') << u"ｶﾞ"_qs.repeated(511) + u"ｶ"_qs;
    QTest::newRow("short text untouched") << u"ＡＢ"_qs << u"AB"_qs;
}

void TestKanaWidth::halfWidthIsCutAt1023Bytes()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    const QString result = toHalfWidth(input);
    QCOMPARE(result, expected);
    // Besides the exact text, the encoded length itself is checked against the limit constant.
    QVERIFY(cp932Length(result) <= kHalfWidthMaxBytes);
}

// QTEST_APPLESS_MAIN is enough because only string functions run and no QApplication is needed.
QTEST_APPLESS_MAIN(TestKanaWidth)
#include "tst_kana_width.moc"
