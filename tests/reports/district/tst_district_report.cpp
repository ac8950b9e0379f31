// The district roster over a small school: one row per household through
// its eldest enrolled pupil, districts in their order each on its own
// pages, the siblings and address rules, and the walking-group variant.
#include "ReportPages.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/district/DistrictLayout.h"
#include "reports/district/DistrictReport.h"
#include "reports/district/DistrictRowTexts.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

// Builds one school in a fresh database once for all slots, then lays out the whole report per
// variant and checks the text found in row and header rectangles; the data-driven slots call the
// row-text helpers directly, without the database.
class TestDistrictReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void householdsOnceThroughTheirEldest();
    void districtsInOrderEachOnItsPages();
    void addressVariantRows();
    void walkingGroupVariantRows();
    void siblings_data();
    void siblings();
    void address_data();
    void address();

private:
    // A new DistrictReport each call, with SchoolInfo read again from the session, so each slot
    // lays out from the first page.
    std::vector<PageContent> layoutAll(DistrictVariant variant);
    // The header band at the top margin over the full layout width; textIn over it gathers the
    // district name and the column headings.
    static QRectF headerArea();
    // Text inside the layout's rectangle for the given row; an empty string where the row printed
    // nothing.
    static QString row(const PageContent &page, int row) { return textIn(page, DistrictLayout::rowRect(row)); }

    // Holds the database file; declared before m_session, so it outlives the session.
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    // A fixed day keeps the header's school year stable: the checks expect 令和8年度 from it.
    const QDate m_today{2026, 12, 14};
};

void TestDistrictReport::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("district-test"));
    m_session->configure(freshDatabase(m_dir));
    // The schema is created on the configured session before TestSchool writes any rows.
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    // Display order: 南町 before 北町, whatever their ids; 東町 has nobody.
    const int north = school.district(QStringLiteral("北町"), {{QStringLiteral("ORD"), 2}});
    // ORD 1 puts 南町 first though it is created after 北町; the page checks rely on pages 0 and 1
    // being 南町 and page 2 北町.
    const int south = school.district(QStringLiteral("南町"), {{QStringLiteral("ORD"), 1}});
    // With no households, 東町 must get no page, which keeps the total at three.
    school.district(QStringLiteral("東町"), {{QStringLiteral("ORD"), 3}});
    // The walking-group variant is expected to print this group as 北町二3班 in the eldest's row.
    const int group = school.walkingGroup(north, QStringLiteral("北町二"), QStringLiteral("3"));

    // Three children, listed once under the eldest with the others' text.
    const int three = school.household({{QStringLiteral("HOGOSYA"), QStringLiteral("佐藤 一郎")},
                                        {QStringLiteral("MOTHER"), QStringLiteral("春子")},
                                        {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")},
                                        {QStringLiteral("ADDRESS"), QStringLiteral("1-2-3")},
                                        {QStringLiteral("ADDRESS2"), QStringLiteral("桜ハイツ101")},
                                        {QStringLiteral("TEL1"), QStringLiteral("03-1111-2222")},
                                        {QStringLiteral("TIKU_ID"), north},
                                        {QStringLiteral("TOUKOU_ID"), group}});
    // brotherOrder 1 makes this the row for the household; its brothers text is what the row shows
    // beside the name.
    school.pupil({.household = three, .grade = 6, .sei = QStringLiteral("佐藤"), .mei = QStringLiteral("長男"),
                  .brotherOrder = 1, .brothers = QStringLiteral("4-1 次男\r\n1-2 長女")});
    // Also enrolled and with its own brothers text, yet with brotherOrder 2 it must not get a row.
    school.pupil({.household = three, .grade = 4, .sei = QStringLiteral("佐藤"), .mei = QStringLiteral("次男"),
                  .brotherOrder = 2, .brothers = QStringLiteral("6-1 長男\r\n1-2 長女")});
    school.pupil({.household = three, .grade = 1, .classCode = QStringLiteral("2"), .sei = QStringLiteral("佐藤"),
                  .mei = QStringLiteral("長女"), .brotherOrder = 3});

    // The eldest has left: the household is not listed, though a younger
    // child is enrolled.
    const int left = school.household({{QStringLiteral("HOGOSYA"), QStringLiteral("転出 太郎")},
                                       {QStringLiteral("TIKU_ID"), north}});
    // The moveOut date falls before m_today, so this eldest counts as left and the whole household
    // drops, although 残る子 below stays enrolled.
    school.pupil({.household = left, .grade = 5, .mei = QStringLiteral("転出長子"), .moveOut = QDate(2026, 7, 31),
                  .brotherOrder = 1});
    school.pupil({.household = left, .grade = 2, .mei = QStringLiteral("残る子"), .brotherOrder = 2});

    // No postal code: the second address line alone; no group.
    const int plain = school.household({{QStringLiteral("HOGOSYA"), QStringLiteral("鈴木 花")},
                                        {QStringLiteral("ADDRESS"), QStringLiteral("使わない番地")},
                                        {QStringLiteral("ADDRESS2"), QStringLiteral("緑荘2号")},
                                        {QStringLiteral("TIKU_ID"), south}});
    // The only pupil of this household; the checks expect it at the top of 南町's first page, ahead
    // of the 41 households created after it.
    school.pupil({.household = plain, .grade = 3, .sei = QStringLiteral("鈴木"), .mei = QStringLiteral("一人"),
                  .brotherOrder = 1});

    // 41 households more in 南町: a second page holds the last one.
    for (int i = 0; i < 41; ++i) {
        // Only the district is set, so these rows carry no names, address or phone of the
        // household.
        const int h = school.household({{QStringLiteral("TIKU_ID"), south}});
        // Distinct bangou and names, 1 to 41, one eldest per household.
        school.pupil({.household = h, .grade = 5, .bangou = i + 1, .mei = QStringLiteral("子%1").arg(i + 1),
                      .brotherOrder = 1});
    }
}

void TestDistrictReport::cleanupTestCase()
{
    // Closes the session before the temporary directory is removed with the test object.
    m_session.reset();
}

std::vector<PageContent> TestDistrictReport::layoutAll(DistrictVariant variant)
{
    DistrictReport report(*m_session, SchoolInfo::read(*m_session), variant, m_today);
    // Lays out every page of the report in order.
    return layoutAllPages(report);
}

QRectF TestDistrictReport::headerArea()
{
    return QRectF(DistrictLayout::Margin, DistrictLayout::Margin, DistrictLayout::Width, DistrictLayout::HeaderHeight);
}

void TestDistrictReport::householdsOnceThroughTheirEldest()
{
    const std::vector<PageContent> pages = layoutAll(DistrictVariant::Address);
    // 南町 has 42 households, 40 to a page, giving two pages; 北町 has one listed household on one
    // page.
    QCOMPARE(int(pages.size()), 3);
    const PageContent &north = pages[2];
    QVERIFY2(row(north, 0).contains(u"長男"_qs), qPrintable(row(north, 0)));
    QVERIFY2(row(north, 0).contains(u"4-1次男1-2長女"_qs), qPrintable(row(north, 0)));
    // Neither the younger children nor the household whose eldest left.
    QVERIFY2(row(north, 1).isEmpty(), qPrintable(row(north, 1)));
    // Row 1 prints no text but keeps its rules.
    QVERIFY(hasRulesIn(north, DistrictLayout::rowRect(1)));
}

void TestDistrictReport::districtsInOrderEachOnItsPages()
{
    const std::vector<PageContent> pages = layoutAll(DistrictVariant::Address);
    QCOMPARE(int(pages.size()), 3);
    const QStringList expected{u"南町"_qs, u"南町"_qs, u"北町"_qs};
    for (int i = 0; i < 3; ++i)
        QVERIFY2(textIn(pages[size_t(i)], headerArea()).contains(expected.at(i)),
                 qPrintable(textIn(pages[size_t(i)], headerArea())));
    // 42 households of 南町: 40 on the first page, numbered on.
    QVERIFY2(row(pages[0], 39).startsWith(u"40"_qs), qPrintable(row(pages[0], 39)));
    // Numbering runs on across the page break: 41 on row 0, 42 on row 1, then nothing.
    QVERIFY2(row(pages[1], 1).startsWith(u"42"_qs), qPrintable(row(pages[1], 1)));
    QVERIFY(row(pages[1], 2).isEmpty());
    // The headings of the variant and the school year of the day.
    const QString header = textIn(pages[0], headerArea());
    // Each of these headings belongs to the address variant; the walking-group test checks the
    // other set.
    for (const QString &part : {u"令和8年度"_qs, u"地区名簿"_qs, u"保護者名"_qs, u"兄弟姉妹"_qs, u"住所"_qs, u"電話番号"_qs})
        QVERIFY2(header.contains(part), qPrintable(part + u" in "_qs + header));
}

void TestDistrictReport::addressVariantRows()
{
    const std::vector<PageContent> pages = layoutAll(DistrictVariant::Address);
    QCOMPARE(int(pages.size()), 3);
    // 北町's only row, on the third page.
    const QString sato = row(pages[2], 0);
    for (const QString &part : {u"佐藤一郎"_qs, u"春子"_qs, u"6-1"_qs, u"東京都千代田区千代田1-2-3"_qs, u"桜ハイツ101"_qs,
                                u"03-1111-2222"_qs})
        QVERIFY2(sato.contains(part), qPrintable(part + u" in "_qs + sato));
    const QString suzuki = row(pages[0], 0);
    // With no postal code only ADDRESS2 is printed and ADDRESS is dropped, as in the "no postal
    // code" case of address().
    QVERIFY2(suzuki.contains(u"緑荘2号"_qs) && !suzuki.contains(u"使わない番地"_qs), qPrintable(suzuki));
}

void TestDistrictReport::walkingGroupVariantRows()
{
    const std::vector<PageContent> pages = layoutAll(DistrictVariant::WalkingGroup);
    QCOMPARE(int(pages.size()), 3);
    const QString sato = row(pages[2], 0);
    // Group name and number are joined with 班.
    QVERIFY2(sato.contains(u"北町二3班"_qs), qPrintable(sato));
    // This variant leaves out the phone and the second address line.
    QVERIFY2(!sato.contains(u"03-1111-2222"_qs) && !sato.contains(u"桜ハイツ"_qs), qPrintable(sato));
    const QString header = textIn(pages[0], headerArea());
    QVERIFY2(header.contains(u"登校班"_qs) && header.contains(u"備考"_qs) && !header.contains(u"電話番号"_qs),
             qPrintable(header));
    // A household without a group leaves the column empty.
    QVERIFY2(!row(pages[0], 0).contains(u"班"_qs), qPrintable(row(pages[0], 0)));
}

void TestDistrictReport::siblings_data()
{
    QTest::addColumn<QVariant>("brothers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("narrowed");
    // A null value gives an empty text that needs no narrowing.
    QTest::newRow("none") << QVariant() << QString() << false;
    // CR LF becomes a single blank.
    QTest::newRow("line breaks become blanks") << QVariant(u"4-1 次男\r\n1-2 長女"_qs) << u"4-1 次男 1-2 長女"_qs << false;
    // 19 bytes stay plain; 20 go to the narrowing item.
    QTest::newRow("19 bytes") << QVariant(u"4-1 一二三\n1-2 四五"_qs) << u"4-1 一二三 1-2 四五"_qs << false;
    QTest::newRow("20 bytes") << QVariant(u"4-1 一二三\n1-2 四五x"_qs) << u"4-1 一二三 1-2 四五x"_qs << true;
}

void TestDistrictReport::siblings()
{
    QFETCH(QVariant, brothers);
    QFETCH(QString, text);
    QFETCH(bool, narrowed);
    QCOMPARE(districtRows::siblings(brothers), text);
    // Narrowing is judged on the joined text, not on the raw value.
    QCOMPARE(districtRows::siblingsNeedNarrowing(text), narrowed);
}

void TestDistrictReport::address_data()
{
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("twoLines");
    // Town and street make the first line, then the second line after a newline, so twoLines is
    // set.
    QTest::newRow("postal code and second line") << u"1000001"_qs << u"桜101"_qs << u"千代田1-2\n桜101"_qs << true;
    // Without a second line the result is one line.
    QTest::newRow("postal code alone") << u"1000001"_qs << QString() << u"千代田1-2"_qs << false;
    // Without a postal code the first line is dropped even though town and street are passed.
    QTest::newRow("no postal code") << QString() << u"桜101"_qs << u"桜101"_qs << false;
    // Neither part gives an empty text on one line.
    QTest::newRow("nothing") << QString() << QString() << QString() << false;
}

void TestDistrictReport::address()
{
    QFETCH(QString, zip);
    QFETCH(QString, second);
    QFETCH(QString, text);
    QFETCH(bool, twoLines);
    // Empty strings become null QVariants, the form a missing database value takes.
    const auto value = [](const QString &s) { return s.isEmpty() ? QVariant() : QVariant(s); };
    const districtRows::Address a =
        districtRows::address(value(zip), QVariant(u"千代田"_qs), QVariant(u"1-2"_qs), value(second));
    QCOMPARE(a.text, text);
    QCOMPARE(a.twoLines, twoLines);
}

QTEST_MAIN(TestDistrictReport)
#include "tst_district_report.moc"
