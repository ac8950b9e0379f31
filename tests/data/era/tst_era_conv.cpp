/*
 * Tests TEraConv, which converts between a Gregorian date and a Japanese era name, era year, month
 * and day. setDate stores a date and exposes its era fields; a null date or any date before the
 * first Meiji day is raised to 1868-09-08. eraToDate goes the other way: it returns false for era
 * year 0, a month or day out of range, or a name that is not a full era name, and throws a
 * Conversion Error for a day missing from its month. eraToDate leaves the converter's stored date
 * alone, and each era's first day and the day before it convert both ways back to the same day.
 */
#include "common/Error.h"
#include "data/era/TEraConv.h"

#include <QTest>

using namespace pelmora;

class TestEraConv : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setDate_data();
    void setDate();
    void startsAtToday();
    void eraToDate_data();
    void eraToDate();
    void eraToDateOfMissingDayThrows_data();
    void eraToDateOfMissingDayThrows();
    void eraBoundariesRoundTrip();
};

// Each row gives an input date and the era name, era year and date that setDate must leave stored.
// Rows sit on both sides of every era change, so 1912-07-29 is Meiji 45 and 1912-07-30 is Taisho
// 1.
void TestEraConv::setDate_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("eraName");
    QTest::addColumn<int>("eraYear");
    QTest::addColumn<QDate>("stored");

    // A date before the Meiji start is not refused; it is raised to 1868-09-08, Meiji 1, and the
    // stored date changes with it.
    QTest::newRow("before meiji clamps") << QDate(1800, 1, 1) << u"明治"_qs << 1 << QDate(1868, 9, 8);
    QTest::newRow("null date clamps") << QDate() << u"明治"_qs << 1 << QDate(1868, 9, 8);
    QTest::newRow("meiji first day") << QDate(1868, 9, 8) << u"明治"_qs << 1 << QDate(1868, 9, 8);
    QTest::newRow("meiji last day") << QDate(1912, 7, 29) << u"明治"_qs << 45 << QDate(1912, 7, 29);
    QTest::newRow("taisho first day") << QDate(1912, 7, 30) << u"大正"_qs << 1 << QDate(1912, 7, 30);
    QTest::newRow("taisho last day") << QDate(1926, 12, 24) << u"大正"_qs << 15 << QDate(1926, 12, 24);
    QTest::newRow("showa first day") << QDate(1926, 12, 25) << u"昭和"_qs << 1 << QDate(1926, 12, 25);
    // The era year counts calendar years, not full years since the start. Showa began on
    // 1926-12-25, so 1927-01-01, seven days later, is already Showa 2.
    QTest::newRow("showa second year") << QDate(1927, 1, 1) << u"昭和"_qs << 2 << QDate(1927, 1, 1);
    QTest::newRow("showa last day") << QDate(1989, 1, 7) << u"昭和"_qs << 64 << QDate(1989, 1, 7);
    QTest::newRow("heisei first day") << QDate(1989, 1, 8) << u"平成"_qs << 1 << QDate(1989, 1, 8);
    QTest::newRow("heisei last day") << QDate(2019, 4, 30) << u"平成"_qs << 31 << QDate(2019, 4, 30);
    QTest::newRow("reiwa first day") << QDate(2019, 5, 1) << u"令和"_qs << 1 << QDate(2019, 5, 1);
    // Reiwa 1 is 2019, so 2026 is 2026 - 2019 + 1 = Reiwa 8.
    QTest::newRow("reiwa 8") << QDate(2026, 12, 13) << u"令和"_qs << 8 << QDate(2026, 12, 13);
}

void TestEraConv::setDate()
{
    QFETCH(QDate, date);
    QFETCH(QString, eraName);
    QFETCH(int, eraYear);
    QFETCH(QDate, stored);

    // The converter starts on another date so that each row proves setDate replaces it.
    TEraConv conv(QDate(2000, 1, 1));
    conv.setDate(date);
    QCOMPARE(conv.eraName(), eraName);
    QCOMPARE(int(conv.eraYear()), eraYear);
    QCOMPARE(conv.date(), stored);
    // month() and day() follow the stored date, which for the clamped rows is the Meiji start and
    // not the input.
    QCOMPARE(int(conv.month()), stored.month());
    QCOMPARE(int(conv.day()), stored.day());
}

void TestEraConv::startsAtToday()
{
    // A converter built with no date holds today's date.
    const TEraConv conv;
    QCOMPARE(conv.date(), QDate::currentDate());
}

// The expected column is null where eraToDate must return false.
void TestEraConv::eraToDate_data()
{
    QTest::addColumn<QString>("eraName");
    QTest::addColumn<int>("eraYear");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QDate>("expected");   // null: rejected

    QTest::newRow("showa 50") << u"昭和"_qs << 50 << 4 << 1 << QDate(1975, 4, 1);
    // An era year past the era's end is not refused. Showa 70 is 1926 + 70 - 1 = 1995, although
    // Showa ended in 1989.
    QTest::newRow("beyond span: showa 70") << u"昭和"_qs << 70 << 4 << 1 << QDate(1995, 4, 1);
    // A day before the era's first day is also accepted: Heisei 1, January 1 gives 1989-01-01, a
    // week before Heisei began.
    QTest::newRow("before start: heisei 1-01-01") << u"平成"_qs << 1 << 1 << 1 << QDate(1989, 1, 1);
    QTest::newRow("heisei 31") << u"平成"_qs << 31 << 4 << 30 << QDate(2019, 4, 30);
    QTest::newRow("leap day 2000") << u"平成"_qs << 12 << 2 << 29 << QDate(2000, 2, 29);
    QTest::newRow("reiwa 1") << u"令和"_qs << 1 << 5 << 1 << QDate(2019, 5, 1);
    QTest::newRow("reiwa 8") << u"令和"_qs << 8 << 4 << 1 << QDate(2026, 4, 1);
    QTest::newRow("meiji 1") << u"明治"_qs << 1 << 9 << 8 << QDate(1868, 9, 8);
    QTest::newRow("taisho 15") << u"大正"_qs << 15 << 12 << 24 << QDate(1926, 12, 24);
    // From this row on, every case fails a range check or the name check: era year 0, a month
    // outside 1..12, a day outside 1..31, or a name that is not the exact full era name.
    QTest::newRow("era year 0") << u"平成"_qs << 0 << 4 << 1 << QDate();
    QTest::newRow("month 13") << u"平成"_qs << 12 << 13 << 1 << QDate();
    QTest::newRow("month 0") << u"平成"_qs << 12 << 0 << 1 << QDate();
    QTest::newRow("day 32") << u"平成"_qs << 12 << 1 << 32 << QDate();
    QTest::newRow("day 0") << u"平成"_qs << 12 << 1 << 0 << QDate();
    QTest::newRow("abbreviated name") << u"平"_qs << 12 << 4 << 1 << QDate();
    QTest::newRow("name with blank") << u"平成 "_qs << 12 << 4 << 1 << QDate();
    QTest::newRow("letter") << u"H"_qs << 12 << 4 << 1 << QDate();
    // Range checks come before the name: even a month/day that does not
    // exist is only rejected, not an error, when another check fails first.
    QTest::newRow("year 0 with 30 February") << u"平成"_qs << 0 << 2 << 30 << QDate();
}

void TestEraConv::eraToDate()
{
    QFETCH(QString, eraName);
    QFETCH(int, eraYear);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QDate, expected);

    // The converter holds 1990-06-15, which is Heisei 2, so the checks after the call show that
    // eraToDate does not move it.
    TEraConv conv(QDate(1990, 6, 15));
    // out starts at a non-null date. This shows that a rejected call overwrites it instead of
    // leaving it as it was.
    QDate out(1900, 1, 1);
    const bool ok = conv.eraToDate(eraName, quint16(eraYear), quint16(month), quint16(day), out);
    QCOMPARE(ok, expected.isValid());
    // On rejection out must hold today's date, not the 1900 starting value.
    QCOMPARE(out, ok ? expected : QDate::currentDate());
    QCOMPARE(conv.date(), QDate(1990, 6, 15));
    // The era name also stays Heisei, the era of the held 1990 date.
    QCOMPARE(conv.eraName(), u"平成"_qs);
}

// Each row is in range and names a known era, but its day does not exist in that Gregorian month,
// so eraToDate throws instead of returning false.
void TestEraConv::eraToDateOfMissingDayThrows_data()
{
    QTest::addColumn<QString>("eraName");
    QTest::addColumn<int>("eraYear");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("message");

    // Heisei 11 is 1989 + 11 - 1 = 1999, so the message quotes the Western year and not the era as
    // it was given.
    QTest::newRow("30 February") << u"平成"_qs << 11 << 2 << 30 << u"1999年2月30日 は正しい日付ではありません。"_qs;
    QTest::newRow("29 February, no leap year") << u"平成"_qs << 11 << 2 << 29 << u"1999年2月29日 は正しい日付ではありません。"_qs;
    QTest::newRow("31 April") << u"令和"_qs << 8 << 4 << 31 << u"2026年4月31日 は正しい日付ではありません。"_qs;
}

void TestEraConv::eraToDateOfMissingDayThrows()
{
    QFETCH(QString, eraName);
    QFETCH(int, eraYear);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, message);

    // A const converter is enough, because eraToDate can be called on a const object.
    const TEraConv conv;
    QDate out;
    try {
        conv.eraToDate(eraName, quint16(eraYear), quint16(month), quint16(day), out);
        // Reaching this line means eraToDate returned instead of throwing.
        QFAIL("no error for a day that does not exist");
    } catch (const Error &e) {
        QCOMPARE(e.kind(), Error::Kind::Conversion);
        QCOMPARE(e.message(), message);
    }
}

// The first day of each era, and the day before it, convert to the era date
// and back to the same day.
void TestEraConv::eraBoundariesRoundTrip()
{
    TEraConv conv;
    for (const Era &era : TEraConv::eras()) {
        const QDate first = era.firstDate();
        // For each era this checks the day before it starts, which is the last day of the previous
        // era, and then its own first day.
        for (const QDate &d : {first.addDays(-1), first}) {
            conv.setDate(d);
            if (conv.date() != d)
                continue;   // the day before the first era clamps
            QDate back;
            // Feeding setDate's era fields back into eraToDate must give the same day. This pins
            // both directions at every era boundary.
            QVERIFY(conv.eraToDate(conv.eraName(), conv.eraYear(), conv.month(), conv.day(), back));
            QCOMPARE(back, d);
        }
        // setDate on an era's first day must report that same era from the eras() table, with era
        // year 1.
        conv.setDate(first);
        QCOMPARE(conv.eraName(), era.nameView().toString());
        QCOMPARE(int(conv.eraYear()), 1);
    }
}

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(TestEraConv)
#include "tst_era_conv.moc"
