// The walking-group roster over a small school: groups in the order of
// their numbers, the leader and the members of a group, the meeting time,
// ten groups a page, a group of 30 members over three rows, and the coming
// year's check.
#include "ReportPages.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/walking/WalkingLayout.h"
#include "reports/walking/WalkingReport.h"
#include "reports/walking/WalkingRowTexts.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTime>

using namespace pelmora;
using namespace pelmora::test;

// Each test lays out the whole report again from the school built once in initTestCase, and no
// test writes to the data, so the order of the tests does not matter.
class TestWalkingReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void groupsInTheOrderOfTheirNumbers();
    void groupRowShowsLeaderMembersAndMeeting();
    void elevenGroupsTakeTwoPages();
    void aLargeGroupGrowsAndMovesToTheNextPage();
    void nextYearCheck();
    void memberTexts();
    void meetingTime_data();
    void meetingTime();

private:
    std::vector<PageContent> layoutAll(WalkingMode mode);
    static QString row(const PageContent &page, int row) { return textIn(page, WalkingLayout::rowRect(row)); }
    static QString header(const PageContent &page)
    {
        return textIn(page, QRectF(WalkingLayout::MarginSide, WalkingLayout::MarginTop, WalkingLayout::Width,
                                   WalkingLayout::HeaderHeight));
    }

    // Used both to build the large group and to check that each of its members prints.
    static constexpr int LargeGroup = 30;

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    // The fixed date given to every WalkingReport that layoutAll builds.
    const QDate m_today{2026, 12, 14};
};

void TestWalkingReport::initTestCase()
{
    // Fonts go in before any report is laid out or measured.
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("walking-test"));
    m_session->configure(freshDatabase(m_dir));
    // The schema routine runs on the fresh database before any row is written.
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    const int district = school.district(QStringLiteral("北町"));
    // Group numbers are text; one of them is not a number at all.
    const int ten = school.walkingGroup(1, QStringLiteral("北"), QStringLiteral("10"));
    const int two = school.walkingGroup(1, QStringLiteral("北"), QStringLiteral("2"));
    const int named = school.walkingGroup(1, QStringLiteral("北"), QStringLiteral("1班"));
    const int one = school.walkingGroup(1, QStringLiteral("北"), QStringLiteral("1"),
                                        {{QStringLiteral("MEETINGPLACE"), QStringLiteral("北公園")},
                                         {QStringLiteral("MEETINGTIME"), QTime(7, 30)}});
    // These ids are not used again; the groups only need to exist.
    Q_UNUSED(ten);
    Q_UNUSED(two);
    Q_UNUSED(named);

    // Group 1: a sixth-grade leader, four younger members and a pupil who
    // enters next April; one member has left.
    const int h = school.household({{QStringLiteral("TIKU_ID"), district}, {QStringLiteral("TOUKOU_ID"), one}});
    const int leader = school.pupil({.household = h, .grade = 6, .mei = QStringLiteral("長男")});
    // The leader is set after his pupil row exists, since the update needs the id that
    // school.pupil returned.
    m_session->exec(QStringLiteral("UPDATE toukou_mst SET HANTYO_ID = :L WHERE TOUKOU_ID = :T"),
                    {{QStringLiteral(":L"), leader}, {QStringLiteral(":T"), one}});
    school.pupil({.household = h, .grade = 4, .mei = QStringLiteral("次男")});
    school.pupil({.household = h, .grade = 3, .mei = QStringLiteral("三男")});
    school.pupil({.household = h, .grade = 2, .mei = QStringLiteral("四男")});
    school.pupil({.household = h, .grade = 1, .mei = QStringLiteral("五男")});
    // Grade 0 is the pupil who enters next April; the moved-out pupil left on a date before
    // m_today.
    school.pupil({.household = h, .grade = 0, .mei = QStringLiteral("新入")});
    school.pupil({.household = h, .grade = 5, .mei = QStringLiteral("転出"), .moveOut = QDate(2026, 6, 30)});

    // Another area with eleven groups.
    for (int i = 1; i <= 11; ++i)
        school.walkingGroup(2, QStringLiteral("南"), QString::number(i));

    // A third: eight small groups, one of 30 members that no longer fits
    // the two rows left on the page, and one after it.
    for (int i = 1; i <= 8; ++i)
        school.walkingGroup(3, QStringLiteral("西"), QString::number(i));
    const int large = school.walkingGroup(3, QStringLiteral("西"), QStringLiteral("9"));
    const int after = school.walkingGroup(3, QStringLiteral("西"), QStringLiteral("10"));
    const int many = school.household({{QStringLiteral("TIKU_ID"), district}, {QStringLiteral("TOUKOU_ID"), large}});
    for (int i = 1; i <= LargeGroup; ++i)
        school.pupil({.household = many, .grade = 1 + i % 5, .bangou = i, .sei = QStringLiteral("西野"),
                      .mei = QStringLiteral("児%1").arg(i, 2, 10, QLatin1Char('0'))});
    // One pupil in group 10 shows which row the group after the large one lands in.
    const int single = school.household({{QStringLiteral("TIKU_ID"), district}, {QStringLiteral("TOUKOU_ID"), after}});
    school.pupil({.household = single, .grade = 2, .sei = QStringLiteral("東野"), .mei = QStringLiteral("後続")});
}

void TestWalkingReport::cleanupTestCase()
{
    // The session is dropped while the temporary directory that holds its database still exists.
    m_session.reset();
}

std::vector<PageContent> TestWalkingReport::layoutAll(WalkingMode mode)
{
    // SchoolInfo is read again on each call, and layoutAllPages stops after its default of 50
    // pages.
    WalkingReport report(*m_session, SchoolInfo::read(*m_session), mode, m_today);
    return layoutAllPages(report);
}

void TestWalkingReport::groupsInTheOrderOfTheirNumbers()
{
    const std::vector<PageContent> pages = layoutAll(WalkingMode::CurrentYear);
    QVERIFY(!pages.empty());
    // Numbers sort as numbers, so 10 comes after 2, and the name that is not a number comes last.
    const QStringList expected{u"北1"_qs, u"北2"_qs, u"北10"_qs, u"北1班"_qs};
    const auto areaAndGroup = [&](int r) {
        const QRectF rect = WalkingLayout::rowRect(r);
        // A 150-wide strip from the row's left edge is read, so only the area and group text are
        // compared, not the members.
        return textIn(pages[0], QRectF(rect.left(), rect.top(), 150, rect.height()));
    };
    for (int i = 0; i < int(expected.size()); ++i)
        QCOMPARE(areaAndGroup(i), expected.at(i));
    // Area 北 has only four groups, so the fifth row is blank.
    QVERIFY(row(pages[0], 4).isEmpty());
}

void TestWalkingReport::groupRowShowsLeaderMembersAndMeeting()
{
    const std::vector<PageContent> pages = layoutAll(WalkingMode::CurrentYear);
    QVERIFY(!pages.empty());
    const QString first = row(pages[0], 0);
    // textIn drops blanks, so member texts run together. Three members share a baseline, which
    // puts 1-1山田五男 on the next line, apart from the other three.
    for (const QString &part : {u"6-1"_qs, u"山田長男"_qs, u"(北町)"_qs, u"4-1山田次男(北町)3-1山田三男(北町)2-1山田四男(北町)"_qs,
                                u"1-1山田五男(北町)"_qs, u"北公園"_qs, u"（7:30）"_qs})
        QVERIFY2(first.contains(part), qPrintable(part + u" in "_qs + first));
    // The leader is not among the members; nor the pupil who left, nor
    // the one who enters next year.
    for (const QString &absent : {u"長男(北町)"_qs, u"転出"_qs, u"新入"_qs})
        QVERIFY2(!first.contains(absent), qPrintable(absent + u" in "_qs + first));
    // A group without a time has the blank to fill in by hand.
    QVERIFY2(row(pages[0], 1).contains(u"（：）"_qs), qPrintable(row(pages[0], 1)));
    // The year and grade range in the header are those of CurrentYear mode; NextYear shows a
    // different range.
    const QString head = header(pages[0]);
    for (const QString &part : {u"令和8年度"_qs, u"１年生～６年生"_qs, u"登校班名簿"_qs, u"集合場所・時刻"_qs})
        QVERIFY2(head.contains(part), qPrintable(part + u" in "_qs + head));
}

void TestWalkingReport::elevenGroupsTakeTwoPages()
{
    const std::vector<PageContent> pages = layoutAll(WalkingMode::CurrentYear);
    // Five pages: one for 北's four groups, two for 南's eleven at ten a page, and two for 西, whose
    // large group moves on.
    QCOMPARE(int(pages.size()), 5);
    QVERIFY2(header(pages[1]).contains(u"南"_qs), qPrintable(header(pages[1])));
    QVERIFY2(row(pages[1], 9).contains(u"南10"_qs), qPrintable(row(pages[1], 9)));
    QVERIFY2(row(pages[2], 0).contains(u"南11"_qs), qPrintable(row(pages[2], 0)));
    // The rows after 南11 print nothing but are still ruled.
    for (int r = 1; r < WalkingLayout::Rows; ++r) {
        QVERIFY2(row(pages[2], r).isEmpty(), qPrintable(row(pages[2], r)));
        QVERIFY(hasRulesIn(pages[2], WalkingLayout::rowRect(r)));
    }
}

void TestWalkingReport::aLargeGroupGrowsAndMovesToTheNextPage()
{
    const std::vector<PageContent> pages = layoutAll(WalkingMode::CurrentYear);
    QCOMPARE(int(pages.size()), 5);
    const PageContent &first = pages[3];
    const PageContent &next = pages[4];
    // 西1 to 西8 fill rows 0 to 7 of the fourth page.
    QVERIFY2(row(first, 7).contains(u"西8"_qs), qPrintable(row(first, 7)));
    // The 30 members need three rows; two are left, and they stay empty
    // and ruled.
    for (int r : {8, 9}) {
        QVERIFY2(row(first, r).isEmpty(), qPrintable(row(first, r)));
        QVERIFY(hasRulesIn(first, WalkingLayout::rowRect(r)));
    }
    // On the next page the group takes rows 0 to 2 with every member
    // readable, no rule across its members, and the next group follows.
    const QRectF grown = WalkingLayout::rowRect(0).united(WalkingLayout::rowRect(2));
    const QString members = textIn(next, grown);
    QVERIFY2(members.contains(u"西9"_qs), qPrintable(members));
    for (int i = 1; i <= LargeGroup; ++i) {
        const QString name = u"西野児%1"_qs.arg(i, 2, 10, QLatin1Char('0'));
        QVERIFY2(members.contains(name), qPrintable(name + u" in "_qs + members));
    }
    QVERIFY(!members.contains(u"後続"_qs));
    // Group 10 starts right after the grown group, in row 3, with its single member.
    QVERIFY2(row(next, 3).contains(u"西10"_qs) && row(next, 3).contains(u"東野後続"_qs), qPrintable(row(next, 3)));
    const QStringList faults = overprintedOrCutTexts(next);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    for (const LineOp &op : next.opsOf<LineOp>()) {
        // Only horizontal rules lying more than a pixel inside the grown rows' top and bottom are
        // checked. Each must end by x 300 or start at 779 or later, measured from the rows' left
        // edge.
        const bool inside = op.line.dy() == 0 && op.line.y1() > grown.top() + 1 && op.line.y1() < grown.bottom() - 1;
        const qreal left = qMin(op.line.x1(), op.line.x2()) - grown.left();
        const qreal right = qMax(op.line.x1(), op.line.x2()) - grown.left();
        QVERIFY2(!inside || right <= 300 || left >= 779,
                 qPrintable(u"rule at y %1 from x %2 to %3"_qs.arg(op.line.y1()).arg(op.line.x1()).arg(op.line.x2())));
    }
}

void TestWalkingReport::nextYearCheck()
{
    const std::vector<PageContent> pages = layoutAll(WalkingMode::NextYear);
    // The next-year view keeps the same five pages as CurrentYear.
    QCOMPARE(int(pages.size()), 5);
    const QString first = row(pages[0], 0);
    // The sixth-grade leader leaves in March: no leader, no district under
    // him; the new pupil (grade 0) is listed.
    for (const QString &absent : {u"6-1"_qs, u"長男"_qs})
        QVERIFY2(!first.contains(absent), qPrintable(absent + u" in "_qs + first));
    // The new pupil prints with grade 0, as 0-1山田新入(北町).
    QVERIFY2(first.contains(u"4-1山田次男(北町)"_qs) && first.contains(u"0-1山田新入(北町)"_qs), qPrintable(first));
    QVERIFY2(header(pages[0]).contains(u"新入学児～５年生"_qs), qPrintable(header(pages[0])));
}

void TestWalkingReport::memberTexts()
{
    using walkingRows::Member;
    // Fields in the order id, grade, class, family name, given name and district, as the expected
    // text shows.
    const QList<Member> members{{1, 6, u"1"_qs, u"山田"_qs, u"一"_qs, u"北"_qs},
                                {2, 5, u"2"_qs, u"山田"_qs, u"二"_qs, u"北"_qs},
                                {3, 4, u"1"_qs, u"山田"_qs, u"三"_qs, u"南"_qs},
                                {4, 3, u"1"_qs, u"山田"_qs, u"四"_qs, u"南"_qs},
                                {5, 2, u"1"_qs, u"山田"_qs, u"五"_qs, u"南"_qs}};
    // The leader (id 2) is left out and not counted: three to a line.
    const walkingRows::MemberTexts texts = walkingRows::memberTexts(members, 2);
    // Each member prints as "grade-class sei mei(district)" followed by three spaces, and a
    // newline follows every third one; with id 2 left out, 五 starts the second line.
    QCOMPARE(texts.members, u"6-1 山田 一(北)   4-1 山田 三(南)   3-1 山田 四(南)   \n2-1 山田 五(南)   "_qs);
    QCOMPARE(texts.leaderDistrict, u"(北)"_qs);
    // Without a leader id no district is given.
    QCOMPARE(walkingRows::memberTexts(members, QVariant()).leaderDistrict, QString());
}

void TestWalkingReport::meetingTime_data()
{
    QTest::addColumn<QVariant>("time");
    QTest::addColumn<QString>("text");
    // These texts use full-width parentheses and ideographic spaces, which textIn removes on the
    // page, so the row check looks for （：）. 7:05 shows the hour without a leading zero and the
    // minutes with one.
    QTest::newRow("none") << QVariant() << u"（　　：　　）"_qs;
    QTest::newRow("morning") << QVariant(QTime(7, 5)) << u"（　7:05　）"_qs;
    QTest::newRow("two-digit hour") << QVariant(QTime(10, 30)) << u"（　10:30　）"_qs;
}

void TestWalkingReport::meetingTime()
{
    QFETCH(QVariant, time);
    QFETCH(QString, text);
    QCOMPARE(walkingRows::meetingTime(time), text);
}

QTEST_MAIN(TestWalkingReport)
#include "tst_walking_report.moc"
