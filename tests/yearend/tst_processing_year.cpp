// The year field of the grade advance: western and era years, full-width
// input, the empty field, and text that is no year.
#include "common/Error.h"
#include "yearend/ProcessingYear.h"

#include <QtTest>

using namespace pelmora;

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
        QTest::newRow("era") << QStringLiteral("令和8") << 2026;
        QTest::newRow("era full-width with 年") << QStringLiteral("令和８年") << 2026;
        QTest::newRow("era first year") << QStringLiteral("令和元年") << 2019;
        QTest::newRow("earlier era") << QStringLiteral("平成30") << 2018;
        QTest::newRow("era with blanks and 年度") << QStringLiteral(" 平成 22 年度 ") << 2010;
        QTest::newRow("letter") << QStringLiteral("R8") << 2026;
        QTest::newRow("letter lower and full width") << QStringLiteral("ｈ３０") << 2018;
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
        QTest::newRow("two digits") << QStringLiteral("26");
        QTest::newRow("era year 0") << QStringLiteral("令和0");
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
            QCOMPARE(e.kind(), Error::Kind::Conversion);
            QVERIFY(e.message().contains(QStringLiteral("処理年度")));
        }
    }
};

QTEST_GUILESS_MAIN(TestProcessingYear)
#include "tst_processing_year.moc"
