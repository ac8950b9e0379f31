/*
 * Checks the CP932 functions against fixed pairs of text and bytes, each data function feeding
 * rows to the test of the same name. Round trips must hold in both directions. Duplicate codes
 * must decode to one character yet encode to a single chosen form. Unencodable text and bad bytes
 * must raise an Encoding Error whose message names the character or byte position. Length and
 * cutting must count encoded bytes without splitting a character.
 */
#include "common/Error.h"
#include "text/Cp932.h"

#include <QTest>

using namespace pelmora;
using namespace pelmora::text;

class TestCp932 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void decodesDuplicateCodes_data();
    void decodesDuplicateCodes();
    void unmappableCharacter_data();
    void unmappableCharacter();
    void invalidBytes_data();
    void invalidBytes();
    void length_data();
    void length();
    void cut_data();
    void cut();
};

void TestCp932::roundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("ascii") << u"Ab1 \\~"_qs << QByteArray("Ab1 \\~");
    QTest::newRow("nec circled one") << u"①"_qs << QByteArray("\x87\x40");
    QTest::newRow("ibm taka") << u"髙"_qs << QByteArray("\xFB\xFC");
    QTest::newRow("ibm saki") << u"﨑"_qs << QByteArray("\xFA\xB1");
    QTest::newRow("half-width katakana") << u"ｱｶﾞ"_qs << QByteArray("\xB1\xB6\xDE");
    QTest::newRow("wave dash") << u"\uFF5E"_qs << QByteArray("\x81\x60");
    QTest::newRow("full-width hyphen-minus") << u"\uFF0D"_qs << QByteArray("\x81\x7C");
    QTest::newRow("yen cent pound not") << u"￥￠￡￢"_qs << QByteArray("\x81\x8F\x81\x91\x81\x92\x81\xCA");
    QTest::newRow("parallel") << u"\u2225"_qs << QByteArray("\x81\x61");
    QTest::newRow("kanji and kana") << u"山田　花子（やまだ）"_qs
                                    << QByteArray("\x8E\x52\x93\x63\x81\x40\x89\xD4\x8E\x71"
                                                  "\x81\x69\x82\xE2\x82\xDC\x82\xBE\x81\x6A");
    // These control characters and DEL must keep the same values both ways.
    QTest::newRow("swapped control bytes") << u"a\x1A" "b\x1C" "c\x7F"_qs
                                           << QByteArray("a\x1A" "b\x1C" "c\x7F");
    QTest::newRow("other controls") << u"\t\r\n\x1B\x1D"_qs << QByteArray("\t\r\n\x1B\x1D");
    // A null QString and an empty QByteArray must map to each other, and the empty text must count
    // as encodable.
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestCp932::roundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeCp932(text), bytes);
    QCOMPARE(decodeCp932(bytes), text);
    QVERIFY(canEncodeCp932(text));
}

// Other tools write the NEC-selected copies of the IBM characters and the
// NEC copies of some symbols; they must read as the same characters.
void TestCp932::decodesDuplicateCodes_data()
{
    // Each row gives bytes as other tools write them, the character they must decode to, and the
    // different bytes that encoding that character must give, so encoding is not the inverse of
    // decoding here.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("encoded");

    QTest::newRow("nec-selected ibm") << QByteArray("\xED\x40") << u"纊"_qs << QByteArray("\xFA\x5C");
    QTest::newRow("nec approx equal") << QByteArray("\x87\x90") << u"≒"_qs << QByteArray("\x81\xE0");
    QTest::newRow("nec-selected not") << QByteArray("\xEE\xF9") << u"￢"_qs << QByteArray("\x81\xCA");
}

void TestCp932::decodesDuplicateCodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QByteArray, encoded);
    QCOMPARE(decodeCp932(bytes), text);
    QCOMPARE(encodeCp932(text), encoded);
}

void TestCp932::unmappableCharacter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("badIndex");
    QTest::addColumn<QString>("shown");

    // badIndex counts QString code units, so a pair starting at position 2 reports 2. shown is
    // text the message must contain: the character in brackets, its code point, or both.
    QTest::newRow("surrogate pair kanji") << u"吉野𠮷野"_qs << qsizetype(2) << u"「𠮷」（U+20BB7）"_qs;
    QTest::newRow("emoji") << u"ab😀"_qs << qsizetype(2) << u"「😀」"_qs;
    QTest::newRow("jis wave dash") << u"1\u301C3"_qs << qsizetype(1) << u"U+301C"_qs;
    QTest::newRow("latin-1 yen") << u"\u00A5100"_qs << qsizetype(0) << u"「¥」"_qs;
    QTest::newRow("hangul") << u"아"_qs << qsizetype(0) << u"「아」"_qs;
    QTest::newRow("lone surrogate") << u"a"_qs + QChar(0xD800) + u"b"_qs << qsizetype(1) << u"U+D800"_qs;
}

void TestCp932::unmappableCharacter()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, badIndex);
    QFETCH(QString, shown);

    // Starts at -2 so the comparison proves canEncodeCp932 wrote the index.
    qsizetype index = -2;
    QVERIFY(!canEncodeCp932(text, &index));
    QCOMPARE(index, badIndex);

    try {
        encodeCp932(text);
        // Reached only when encodeCp932 returned normally; QFAIL records the failure and leaves
        // the test.
        QFAIL("no error for an unmappable character");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::Encoding);
        QVERIFY2(e.message().contains(shown), qPrintable(e.message()));
        QVERIFY2(e.message().contains(u"Shift_JIS（CP932）で表せません"), qPrintable(e.message()));
    }
}

void TestCp932::invalidBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("where");

    // where holds the 1-based byte position and, in some rows, the byte in hex; for the trail-byte
    // row only the position is checked.
    QTest::newRow("unassigned single byte") << QByteArray("ab\x80") << u"3 バイト目: 0x80"_qs;
    QTest::newRow("lead byte at end") << QByteArray("\x82\xA0\x82") << u"3 バイト目: 0x82"_qs;
    QTest::newRow("bad trail byte") << QByteArray("x\x81\x20y") << u"2 バイト目"_qs;
    QTest::newRow("0xFD") << QByteArray("\xFD") << u"1 バイト目: 0xFD"_qs;
}

void TestCp932::invalidBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, where);
    try {
        decodeCp932(bytes);
        QFAIL("no error for invalid bytes");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::Encoding);
        QVERIFY2(e.message().contains(where), qPrintable(e.message()));
    }
}

void TestCp932::length_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");

    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("ascii") << u"abc 12"_qs << 6;
    QTest::newRow("half-width katakana") << u"ｶﾞｯｺｳ"_qs << 5;
    QTest::newRow("kanji") << u"漢字"_qs << 4;
    // Worked count: 2, 1, -, 3, the space and the three half-width letters take one byte each and
    // 丁, 目 and ① two each, giving 15.
    QTest::newRow("mixed") << u"2丁目12-3 ﾊｲﾂ①"_qs << 15;
    QTest::newRow("ideographic space and wave dash") << u"　～"_qs << 4;
}

void TestCp932::length()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    // Comparing both with the real encoding keeps the counting function and the encoder from
    // drifting apart.
    QCOMPARE(cp932Length(text), bytes);
    QCOMPARE(int(encodeCp932(text).size()), bytes);
}

void TestCp932::cut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxBytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fits") << u"a漢ｱ"_qs << 4 << u"a漢ｱ"_qs;
    // maxBytes is an upper bound: a character that would cross it is dropped whole. a漢字 with 4
    // keeps a (1) and 漢 (2), since 字 would need bytes 4 and 5.
    QTest::newRow("exact end of kanji") << u"a漢字"_qs << 3 << u"a漢"_qs;
    QTest::newRow("would split kanji") << u"a漢字"_qs << 4 << u"a漢"_qs;
    QTest::newRow("would split first kanji") << u"漢a"_qs << 1 << QString();
    QTest::newRow("half-width after kanji") << u"漢ｱｲ"_qs << 3 << u"漢ｱ"_qs;
    // The pair is neither split nor skipped: the result stops before it at a, though b alone would
    // fit in the remaining byte.
    QTest::newRow("surrogate pair kept whole") << u"a𠮷b"_qs << 2 << u"a"_qs;
    QTest::newRow("zero") << u"abc"_qs << 0 << QString();
}

void TestCp932::cut()
{
    QFETCH(QString, text);
    QFETCH(int, maxBytes);
    QFETCH(QString, expected);
    const QString result = cutToCp932Bytes(text, maxBytes);
    QCOMPARE(result, expected);
    QVERIFY(cp932Length(result) <= maxBytes);
}

QTEST_APPLESS_MAIN(TestCp932)
#include "tst_cp932.moc"
