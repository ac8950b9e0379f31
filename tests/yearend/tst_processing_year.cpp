// The year field of the grade advance: western and era years, full-width
// input, the empty field, text that is no year, and the years accepted
// around the school year of the day.
#include "common/Error.h"
#include "yearend/ProcessingYear.h"

#include <QtTest>

using namespace pelmora;

// Tests parseProcessingYear and checkProcessingYear. parseProcessingYear turns the field text into
// a western year and throws a Conversion Error for text it cannot read. checkProcessingYear
// accepts a year only in relation to the school year of a given day.
class TestProcessingYear : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsYear_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::newRow("western") << QStringLiteral("2026") << 2026;
        QTest::newRow("western with 年") << QStringLiteral("2026年") << 2026;
        QTest::newRow("full-width digits") << QStringLiteral("２０２６") << 2026;
        // An era year counts from 1 in the era's first western year. Taking 令和元年 as 2019 gives 令和8
        // = 2019 + 8 − 1 = 2026.
        QTest::newRow("era") << QStringLiteral("令和8") << 2026;
        QTest::newRow("era full-width with 年") << QStringLiteral("令和８年") << 2026;
        QTest::newRow("era first year") << QStringLiteral("令和元年") << 2019;
        // By the same rule, 平成30 gives 2018.
        QTest::newRow("earlier era") << QStringLiteral("平成30") << 2018;
        // Surrounding blanks, blanks inside the text and a trailing 年度 are all ignored.
        QTest::newRow("era with blanks and 年度") << QStringLiteral(" 平成 22 年度 ") << 2010;
        // A single Latin letter stands for the era, so R8 reads the same as 令和8.
        QTest::newRow("letter") << QStringLiteral("R8") << 2026;
        // Case and full-width forms are folded before the letter is looked up.
        QTest::newRow("letter lower and full width") << QStringLiteral("ｈ３０") << 2018;
        // An empty or blank field is not an error. It gives 0, which the grade advance treats as
        // nothing to do.
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("blank") << QStringLiteral("　") << 0;
    }
    void readsYear()
    {
        QFETCH(QString, text);
        QFETCH(int, year);
        QCOMPARE(parseProcessingYear(text), year);
    }

    void refusesOtherText_data()
    {
        QTest::addColumn<QString>("text");
        // Only four-digit western years are read, so 26 is refused rather than taken as 2026.
        QTest::newRow("two digits") << QStringLiteral("26");
        // 元 means year 1, but an explicit 0 is refused.
        QTest::newRow("era year 0") << QStringLiteral("令和0");
        // An abbreviation that is neither the full era name nor its letter is not known.
        QTest::newRow("unknown era") << QStringLiteral("平8");
        QTest::newRow("unknown letter") << QStringLiteral("X8");
        QTest::newRow("a date") << QStringLiteral("2026/4/1");
        QTest::newRow("words") << QStringLiteral("来年");
    }
    void refusesOtherText()
    {
        QFETCH(QString, text);
        try {
            parseProcessingYear(text);
            QFAIL("accepted");
        } catch (const Error &e) {
            // Every refusal has the kind Conversion, and its message names the field.
            QCOMPARE(e.kind(), Error::Kind::Conversion);
            QVERIFY(e.message().contains(QStringLiteral("処理年度")));
        }
    }

    void acceptsTheSchoolYearAndTheNext_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("current");   // the school year the message names
        // 31 March still belongs to the school year that began the April before.
        const QDate march31(2027, 3, 31), april1(2027, 4, 1);
        // On 31 March 2027 the current school year is 2026, because it began in April 2026. So
        // 2026 and 2027 pass, while 2025 and 2028 fail.
        QTest::newRow("31 March: the year ending") << march31 << 2026 << true << 2026;
        QTest::newRow("31 March: the coming year") << march31 << 2027 << true << 2026;
        QTest::newRow("31 March: one more") << march31 << 2028 << false << 2026;
        QTest::newRow("31 March: the year before") << march31 << 2025 << false << 2026;
        // From 1 April the window moves on by one, to 2027 and 2028.
        QTest::newRow("1 April: the year begun") << april1 << 2027 << true << 2027;
        QTest::newRow("1 April: the next") << april1 << 2028 << true << 2027;
        QTest::newRow("1 April: the year ended") << april1 << 2026 << false << 2027;
        QTest::newRow("a typo ten years on") << april1 << 2037 << false << 2027;
        // Year 0, the empty field, passes the check whatever the day.
        QTest::newRow("nothing to do") << april1 << 0 << true << 2027;
    }
    void acceptsTheSchoolYearAndTheNext()
    {
        QFETCH(QDate, today);
        QFETCH(int, year);
        QFETCH(bool, accepted);
        try {
            checkProcessingYear(year, today);
            QVERIFY2(accepted, "the year was accepted");
        } catch (const Error &e) {
            QVERIFY2(!accepted, qPrintable(e.message()));
            QCOMPARE(e.kind(), Error::Kind::Conversion);
            QFETCH(int, current);
            // The expected text is built from the refused year, the current school year and the
            // year after it. The startsWith check allows further text after it.
            const QString expected = QStringLiteral("処理年度 %1年では学年更新できません。\n"
                                                    "学年更新できるのは今年度（%2年度）か来年度（%3年度）です。")
                                         .arg(QString::number(year), QString::number(current), QString::number(current + 1));
            QVERIFY2(e.message().startsWith(expected), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestProcessingYear)
#include "tst_processing_year.moc"
