/*
 * Tests the era text helpers. eraDateText writes a date as era name, era year, month and day, and
 * can pad each number to two columns. eraShortDate writes the first character of the era with
 * padded numbers separated by dots. schoolYearText names the school year, which starts in April.
 * parseEraOrWesternDate reads Western and era dates in many forms: text that is not a date form
 * gives an empty optional, while a right form with a day that does not exist throws a Conversion
 * Error quoting the text.
 */
#include "common/Error.h"
#include "data/era/EraFormat.h"
#include "text/KanaWidth.h"

#include <QTest>

using namespace pelmora;

class TestEraFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void texts_data();
    void texts();
    void certificateForm();
    void schoolYear_data();
    void schoolYear();
    void parse_data();
    void parse();
    void parseRejectsMissingDay_data();
    void parseRejectsMissingDay();
};

// Each date has three forms: plain, padded to two columns per number, and short.
void TestEraFormat::texts_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("padded");
    QTest::addColumn<QString>("shortForm");

    QTest::newRow("reiwa 8") << QDate(2026, 4, 1) << u"令和8年4月1日"_qs << u"令和 8年 4月 1日"_qs << u"令 8. 4. 1"_qs;
    QTest::newRow("heisei 3") << QDate(1991, 4, 2) << u"平成3年4月2日"_qs << u"平成 3年 4月 2日"_qs << u"平 3. 4. 2"_qs;
    // With two-digit numbers padding adds nothing, so the plain and padded forms are the same.
    QTest::newRow("two digits") << QDate(1975, 12, 25) << u"昭和50年12月25日"_qs << u"昭和50年12月25日"_qs << u"昭50.12.25"_qs;
    // Padding applies to each number separately: 31 and 30 stay as they are, while 4 gets a
    // leading blank.
    QTest::newRow("last heisei day") << QDate(2019, 4, 30) << u"平成31年4月30日"_qs << u"平成31年 4月30日"_qs << u"平31. 4.30"_qs;
}

void TestEraFormat::texts()
{
    QFETCH(QDate, date);
    QFETCH(QString, plain);
    QFETCH(QString, padded);
    QFETCH(QString, shortForm);
    QCOMPARE(eraDateText(date), plain);
    QCOMPARE(eraDateText(date, true), padded);
    QCOMPARE(eraShortDate(date), shortForm);
}

// The certificate fills its placeholder 平成　　年　　月　　日 character for
// character: padded text turned full width.
void TestEraFormat::certificateForm()
{
    // Every ASCII digit and blank becomes full width, so the one-digit month 4 fills its
    // two-character slot as a full-width blank followed by ４.
    QCOMPARE(text::toFullWidthAscii(eraDateText(QDate(2008, 4, 1), true)), u"平成２０年　４月　１日"_qs);
    QCOMPARE(text::toFullWidthAscii(eraDateText(QDate(1999, 12, 25), true)), u"平成１１年１２月２５日"_qs);
    // A null date still keeps the short form's layout, with the Heisei character and blank
    // numbers, so the slot keeps its width.
    QCOMPARE(eraShortDate(QDate()), u"平  .  .  "_qs);
}

void TestEraFormat::schoolYear_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // January to March belong to the school year that began the April before. So 2026-03-31 falls
    // in Reiwa 7's year and 2026-04-01 starts Reiwa 8's.
    QTest::newRow("march belongs to last year") << QDate(2026, 3, 31) << u"令和 7 年度"_qs;
    QTest::newRow("april starts the year") << QDate(2026, 4, 1) << u"令和 8 年度"_qs;
    // 2010-01-15 belongs to the year that began in April 2009, which is Heisei 21 (1989 + 21 - 1 =
    // 2009).
    QTest::newRow("heisei january") << QDate(2010, 1, 15) << u"平成 21 年度"_qs;
    // April 2019 is still Heisei, so the last school year that began in Heisei is Heisei 31.
    QTest::newRow("last heisei april") << QDate(2019, 4, 1) << u"平成 31 年度"_qs;
}

void TestEraFormat::schoolYear()
{
    QFETCH(QDate, date);
    QFETCH(QString, expected);
    QCOMPARE(schoolYearText(date), expected);
}

// A null expected date means the text is not a date form: parsing gives no value and does not
// throw.
void TestEraFormat::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");   // null: not a date form

    const QDate d(2026, 4, 1);
    QTest::newRow("slashes") << u"2026/4/1"_qs << d;
    QTest::newRow("hyphens, zero padded") << u"2026-04-01"_qs << d;
    QTest::newRow("points") << u"2026.4.1"_qs << d;
    QTest::newRow("full-width western") << u"２０２６／４／１"_qs << d;
    QTest::newRow("western kanji") << u"2026年4月1日"_qs << d;
    QTest::newRow("era kanji") << u"令和8年4月1日"_qs << d;
    // Half-width and full-width blanks around the text, and padding blanks inside it, are ignored.
    QTest::newRow("era kanji padded, blanks around") << u"　令和 8年 4月 1日 "_qs << d;
    QTest::newRow("era kanji full width") << u"令和８年４月１日"_qs << d;
    // 元 stands for era year 1.
    QTest::newRow("first year as gan") << u"令和元年5月1日"_qs << QDate(2019, 5, 1);
    // A Latin letter stands for the era, in upper or lower case and also in full width. Slashes
    // work as well as dots.
    QTest::newRow("letter R") << u"R8.4.1"_qs << d;
    QTest::newRow("letter r with slashes") << u"r8/4/1"_qs << d;
    QTest::newRow("full-width letter") << u"Ｒ８．４．１"_qs << d;
    QTest::newRow("H15") << u"H15.4.1"_qs << QDate(2003, 4, 1);
    QTest::newRow("S50") << u"S50.4.1"_qs << QDate(1975, 4, 1);
    QTest::newRow("T1") << u"t1.7.30"_qs << QDate(1912, 7, 30);
    QTest::newRow("M45") << u"M45.7.29"_qs << QDate(1912, 7, 29);
    // As with TEraConv, an era year past the era's end still converts: Heisei 31, May 1 is
    // 2019-05-01, which is already Reiwa.
    QTest::newRow("beyond span") << u"H31.5.1"_qs << QDate(2019, 5, 1);

    // From here on the text is not a recognised form, so parsing gives no value and no error.
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("words") << u"あした"_qs << QDate();
    QTest::newRow("year and month only") << u"2026/4"_qs << QDate();
    // The separators must match; a slash followed by a hyphen is not a form.
    QTest::newRow("mixed separators") << u"2026/4-1"_qs << QDate();
    QTest::newRow("unknown letter") << u"X8.4.1"_qs << QDate();
    QTest::newRow("abbreviated era") << u"平8年4月1日"_qs << QDate();
    QTest::newRow("unknown era") << u"慶応3年4月1日"_qs << QDate();
    QTest::newRow("no day") << u"令和8年4月"_qs << QDate();
}

void TestEraFormat::parse()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const std::optional<QDate> result = parseEraOrWesternDate(text);
    QCOMPARE(result.has_value(), expected.isValid());
    if (result)
        QCOMPARE(*result, expected);
}

// Each text is a recognised form whose day, month or era year is out of place. These throw, unlike
// the null rows in parse_data.
void TestEraFormat::parseRejectsMissingDay_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("30 February") << u"2026/2/30"_qs;
    // A month of 13, a day of 0 and an era year of 0 throw here, while TEraConv::eraToDate only
    // returns false for them.
    QTest::newRow("month 13") << u"2026/13/1"_qs;
    QTest::newRow("day 0") << u"2026-04-00"_qs;
    QTest::newRow("31 April kanji") << u"2026年4月31日"_qs;
    QTest::newRow("era year 0") << u"H0.4.1"_qs;
    QTest::newRow("era 30 February") << u"平成11年2月30日"_qs;
    // Reiwa 3 is 2021, which is not a leap year.
    QTest::newRow("letter 29 February") << u"R3.2.29"_qs;
}

void TestEraFormat::parseRejectsMissingDay()
{
    QFETCH(QString, text);
    try {
        // The result is thrown away; only whether the call throws matters.
        parseEraOrWesternDate(text);
        QFAIL("no error for a day that does not exist");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::Conversion);
        // The message quotes the text exactly as typed, not a converted Western date as TEraConv
        // does.
        QCOMPARE(e.message(), text + u" は正しい日付ではありません。"_qs);
    }
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestEraFormat)
#include "tst_era_format.moc"
