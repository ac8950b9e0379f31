// The student roster over a small school: which pupils stand on which page
// and row, the boys-then-girls halves, skipped classes, the grade-9 class,
// and the texts of the header and of a row.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/school/SchoolInfo.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/roster/RosterLayout.h"
#include "reports/roster/RosterReport.h"
#include "reports/roster/RosterRowTexts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

// Every slot except schoolWithoutPupilsHasNoPage reads the one school that initTestCase builds;
// that slot builds an empty school of its own.
class TestRosterReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void classesAndHalvesGoOnTheirOwnPages();
    void pupilsFillRowsAndEmptyRowsKeepTheirRules();
    void gradeNineClassTakesPupilsOfAnyGrade();
    void headerNamesSchoolYearTitleAndTeacher();
    void rowShowsEveryDetailOfAPupil();
    void schoolWithoutPupilsHasNoPage();
    void schoolYear_data();
    void schoolYear();
    void birthday_data();
    void birthday();
    void address_data();
    void address();
    void titleByKind_data();
    void titleByKind();

private:
    std::vector<PageContent> layoutAll(RosterReport &report);
    static QRectF headerArea();

    // Declared before m_session, so the temporary folder still exists when cleanupTestCase closes
    // the session.
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    SchoolInfo m_school;
};

void TestRosterReport::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("roster-test"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    school.classRoom(1, QStringLiteral("1"), {}, QStringLiteral("佐藤 花子"));
    // 25 boys numbered from 1, then 3 girls whose numbers start at 26. With 24 rows a page this
    // gives 1-1 two boys' pages and one girls' page.
    school.pupils(1, QStringLiteral("1"), 25, true);
    school.pupils(1, QStringLiteral("1"), 3, false, 26);
    school.classRoom(1, QStringLiteral("2"));
    school.pupils(1, QStringLiteral("2"), 2, false);
    // Even an empty class would need a page of its own.
    school.classRoom(1, QStringLiteral("3")); // no pupils: no page
    school.classRoom(2, QStringLiteral("1"));
    // Exactly 24 boys fill one page with none left over, so 2-1 has no second page.
    school.pupils(2, QStringLiteral("1"), 24, true);

    // One girl with every detail the row shows; she has left, and is listed.
    school.classRoom(3, QStringLiteral("1"));
    // The district and walking-group ids go into the household as TIKU_ID and TOUKOU_ID; the row
    // shows both names.
    const int district = school.district(QStringLiteral("北町"));
    const int group = school.walkingGroup(district, QStringLiteral("北町二"));
    const int household = school.household(
        {{QStringLiteral("FATHER"), QStringLiteral("一郎")}, {QStringLiteral("MOTHER"), QStringLiteral("春子")},
         {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")}, {QStringLiteral("ADDRESS"), QStringLiteral("1丁目2-3")},
         {QStringLiteral("ADDRESS2"), QStringLiteral("桜ハイツ101")}, {QStringLiteral("TEL1"), QStringLiteral("03-1111-2222")},
         {QStringLiteral("TEL1_NAME"), QStringLiteral("自宅")}, {QStringLiteral("TEL2"), QStringLiteral("090-3333-4444")},
         {QStringLiteral("TEL2_NAME"), QStringLiteral("母携帯")}, {QStringLiteral("TEL3"), QStringLiteral("03-5555-6666")},
         {QStringLiteral("TEL3_NAME"), QStringLiteral("父勤務先")}, {QStringLiteral("TIKU_ID"), district},
         {QStringLiteral("TOUKOU_ID"), group}});
    Pupil hanako;
    hanako.grade = 3;
    hanako.bangou = 7;
    hanako.boy = false;
    hanako.mei = QStringLiteral("花子");
    hanako.meiYomi = QStringLiteral("はなこ");
    hanako.birthday = QDate(1991, 4, 2);
    hanako.household = household;
    // brotherOrder 1 is the case whose row is expected to carry the "P" mark.
    hanako.brotherOrder = 1;
    // Two sibling lines split by CRLF; the row must show each of them.
    hanako.brothers = QStringLiteral("1-1 次郎\r\n4-2 夏子");
    hanako.clubId = school.club(QStringLiteral("野球少年団"));
    hanako.moveOut = QDate(2020, 3, 31);
    school.pupil(hanako);

    // A special-support class: its pupils carry their own grades.
    school.classRoom(9, QStringLiteral("特1"), QStringLiteral("なかよし学級"));
    Pupil boy;
    boy.grade = 2;
    boy.classCode = QStringLiteral("特1");
    boy.mei = QStringLiteral("二年生");
    boy.kouryuClass = QStringLiteral("1");
    school.pupil(boy);
    // The copy keeps classCode 特1 and kouryuClass, so both pupils sit in the grade-9 class though
    // their own grades are 2 and 5.
    Pupil girl = boy;
    girl.grade = 5;
    girl.boy = false;
    girl.bangou = 2;
    girl.mei = QStringLiteral("五年生");
    school.pupil(girl);
    // Read after facts() and every class are written, so the reports see the school kind and
    // teachers.
    m_school = SchoolInfo::read(*m_session);
}

void TestRosterReport::cleanupTestCase()
{
    m_session.reset();
}

std::vector<PageContent> TestRosterReport::layoutAll(RosterReport &report)
{
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    // The 50-page cap ends the loop if the document never reports finished. A correct run here
    // stops at 8 pages.
    while (!document.finished() && pages.size() < 50)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

QRectF TestRosterReport::headerArea()
{
    // The band above the first row, where the class, half, year and teacher appear.
    return QRectF(RosterLayout::MarginLeft, RosterLayout::MarginTop, RosterLayout::Width, RosterLayout::HeaderHeight);
}

void TestRosterReport::classesAndHalvesGoOnTheirOwnPages()
{
    RosterReport report(*m_session, m_school);
    const std::vector<PageContent> pages = layoutAll(report);
    // 1-1: 25 boys on two pages, then its girls; 1-2 girls only; 1-3 is
    // skipped; 2-1 exactly 24 boys, no girls page; 3-1 one girl; the
    // special-support class a boy and a girl.
    const QStringList expected{u"1-1【男】"_qs, u"1-1【男】"_qs, u"1-1【女】"_qs, u"1-2【女】"_qs,
                               u"2-1【男】"_qs, u"3-1【女】"_qs, u"なかよし学級【男】"_qs, u"なかよし学級【女】"_qs};
    // 2 + 1 pages for 1-1, one each for 1-2, 2-1 and 3-1, and two for the special-support class: 8
    // in all.
    QCOMPARE(int(pages.size()), int(expected.size()));
    for (int i = 0; i < int(pages.size()); ++i)
        QVERIFY2(textIn(pages[i], headerArea()).contains(expected.at(i)),
                 qPrintable(u"page %1: %2"_qs.arg(i + 1).arg(textIn(pages[i], headerArea()))));
}

void TestRosterReport::pupilsFillRowsAndEmptyRowsKeepTheirRules()
{
    RosterReport report(*m_session, m_school);
    const std::vector<PageContent> pages = layoutAll(report);
    // Page 4 must exist, because 2-1 is checked there.
    QVERIFY(pages.size() >= 5);
    const auto row = [&](int page, int row) { return textIn(pages[size_t(page)], RosterLayout::rowRect(row)); };

    QVERIFY2(row(0, 0).contains(u"男1"_qs), qPrintable(row(0, 0)));
    QVERIFY2(row(0, 23).contains(u"男24"_qs), qPrintable(row(0, 23)));
    // The 25th boy opens a second page whose other 23 rows are ruled, empty.
    QVERIFY2(row(1, 0).contains(u"男25"_qs), qPrintable(row(1, 0)));
    for (int r = 1; r < RosterLayout::Rows; ++r) {
        QVERIFY2(row(1, r).isEmpty(), qPrintable(u"row %1: %2"_qs.arg(r).arg(row(1, r))));
        QVERIFY(hasRulesIn(pages[1], RosterLayout::rowRect(r)));
    }
    // Girls start a page of their own, from the first row.
    QVERIFY2(row(2, 0).contains(u"女26"_qs), qPrintable(row(2, 0)));
    // Three girls fill rows 0 to 2; row 3 is the first empty row.
    QVERIFY(row(2, 3).isEmpty());
    // A class of exactly 24 boys fills one page and has no girls' page.
    QVERIFY2(row(4, 23).contains(u"男24"_qs), qPrintable(row(4, 23)));
    // Page 5 belongs to 3-1, so 2-1 has no girls' page.
    QVERIFY(!textIn(pages[5], headerArea()).contains(u"2-1"_qs));
}

void TestRosterReport::gradeNineClassTakesPupilsOfAnyGrade()
{
    RosterReport report(*m_session, m_school);
    const std::vector<PageContent> pages = layoutAll(report);
    QCOMPARE(int(pages.size()), 8);
    // Page 6 holds the grade-2 boy alone; page 7 holds the grade-5 girl on a girls' page.
    QVERIFY2(textIn(pages[6], RosterLayout::rowRect(0)).contains(u"二年生"_qs), qPrintable(textIn(pages[6], RosterLayout::rowRect(0))));
    QVERIFY(textIn(pages[6], RosterLayout::rowRect(1)).isEmpty());
    QVERIFY2(textIn(pages[7], RosterLayout::rowRect(0)).contains(u"五年生"_qs), qPrintable(textIn(pages[7], RosterLayout::rowRect(0))));
}

void TestRosterReport::headerNamesSchoolYearTitleAndTeacher()
{
    // 2008-03-31 falls before April, so the school year began in 2007, which is 平成19年度. 2008-04-01
    // starts 平成20年度.
    RosterReport march(*m_session, m_school, QDate(2008, 3, 31));
    const QString header = textIn(layoutAll(march).front(), headerArea());
    for (const QString &part : {u"平成19年度"_qs, u"児童名簿"_qs, u"1-1【男】"_qs, u"担任名：佐藤花子"_qs, u"少年団等"_qs,
                                u"緊急連絡先①"_qs, u"生年月日"_qs})
        QVERIFY2(header.contains(part), qPrintable(part + u" in "_qs + header));

    RosterReport april(*m_session, m_school, QDate(2008, 4, 1));
    const std::vector<PageContent> pages = layoutAll(april);
    QVERIFY(textIn(pages.front(), headerArea()).contains(u"平成20年度"_qs));
    // A class without a teacher leaves the name empty.
    QVERIFY2(textIn(pages.at(3), headerArea()).contains(u"1-2【女】担任名：|"_qs), qPrintable(textIn(pages.at(3), headerArea())));
}

void TestRosterReport::rowShowsEveryDetailOfAPupil()
{
    RosterReport report(*m_session, m_school);
    const std::vector<PageContent> pages = layoutAll(report);
    QVERIFY(pages.size() >= 6);
    // Page 5 is 3-1, and its only row is the girl with every detail filled in.
    const QString row = textIn(pages[5], RosterLayout::rowRect(0));
    // The birthday function gives 平 3. 4. 2 for 1991-04-02; the row text is matched with its
    // blanks gone.
    for (const QString &part : {u"7"_qs, u"P"_qs, u"やまだはなこ"_qs, u"山田花子"_qs, u"平3.4.2"_qs, u"一郎"_qs, u"春子"_qs,
                                u"1-1次郎"_qs, u"4-2夏子"_qs, u"東京都千代田区千代田"_qs, u"1丁目2-3"_qs, u"桜ハイツ101"_qs, u"北町"_qs,
                                u"北町二"_qs, u"野球少年団"_qs, u"03-1111-2222自宅"_qs, u"090-3333-4444母携帯"_qs,
                                u"03-5555-6666父勤務先"_qs})
        QVERIFY2(row.contains(part), qPrintable(part + u" in "_qs + row));
    // Only the eldest of a household carries the mark.
    QVERIFY(!textIn(pages[0], RosterLayout::rowRect(0)).contains(u"P"_qs));
}

// Classes without pupils: the document is finished right after restart, and no page is laid out.
void TestRosterReport::schoolWithoutPupilsHasNoPage()
{
    QTemporaryDir dir;
    DataSession session(QStringLiteral("roster-empty"));
    session.configure(freshDatabase(dir));
    SchemaRoutine(session).run();
    TestSchool school(session);
    school.classRoom(1, QStringLiteral("1"));
    school.classRoom(1, QStringLiteral("2"));
    RosterReport report(session, SchoolInfo::read(session));
    ReportDocument document(report);
    document.restart();
    QVERIFY(document.finished());
}

void TestRosterReport::schoolYear_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("text");
    // January still belongs to the year that began the April before: 2007, Heisei 19.
    QTest::newRow("January of Heisei 20") << QDate(2008, 1, 15) << u"平成 19 年度"_qs;
    QTest::newRow("last day of March") << QDate(2008, 3, 31) << u"平成 19 年度"_qs;
    QTest::newRow("first of April") << QDate(2008, 4, 1) << u"平成 20 年度"_qs;
    // Reiwa 1 is 2019, so 2026 is Reiwa 8.
    QTest::newRow("Reiwa") << QDate(2026, 12, 13) << u"令和 8 年度"_qs;
}

void TestRosterReport::schoolYear()
{
    QFETCH(QDate, today);
    QFETCH(QString, text);
    QCOMPARE(rosterRows::schoolYear(today), text);
}

void TestRosterReport::birthday_data()
{
    QTest::addColumn<QVariant>("date");
    QTest::addColumn<QString>("text");
    // Each field is two characters wide, so one-digit values get a leading blank.
    QTest::newRow("one-digit numbers") << QVariant(QDate(1991, 4, 2)) << u"平 3. 4. 2"_qs;
    QTest::newRow("two-digit numbers") << QVariant(QDate(2018, 12, 24)) << u"平30.12.24"_qs;
    // 2019-05-01 is the first day of Reiwa, so the era mark changes and the year is 1.
    QTest::newRow("Reiwa") << QVariant(QDate(2019, 5, 1)) << u"令 1. 5. 1"_qs;
    // With no date, the era mark and separators stay and every number field is blank.
    QTest::newRow("none") << QVariant() << u"平  .  .  "_qs;
}

void TestRosterReport::birthday()
{
    QFETCH(QVariant, date);
    QFETCH(QString, text);
    QCOMPARE(rosterRows::birthday(date), text);
}

void TestRosterReport::address_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("street");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("text");
    // The place and the street join with nothing between them; the second line follows after a
    // newline. A missing part is dropped with its newline.
    QTest::newRow("all three") << u"千代田区千代田"_qs << u"1-2"_qs << u"桜ハイツ"_qs << u"千代田区千代田1-2\n桜ハイツ"_qs;
    QTest::newRow("no second line") << u"千代田区千代田"_qs << u"1-2"_qs << QString() << u"千代田区千代田1-2"_qs;
    QTest::newRow("no postal place") << QString() << u"1-2"_qs << QString() << u"1-2"_qs;
    QTest::newRow("second line only") << QString() << QString() << u"桜ハイツ"_qs << u"桜ハイツ"_qs;
}

void TestRosterReport::address()
{
    QFETCH(QString, place);
    QFETCH(QString, street);
    QFETCH(QString, second);
    QFETCH(QString, text);
    // A null QString becomes an invalid QVariant, so the rows with QString() stand for values
    // missing from the database, not empty strings.
    const auto value = [](const QString &s) { return s.isNull() ? QVariant() : QVariant(s); };
    QCOMPARE(rosterRows::address(value(place), value(street), value(second)), text);
}

void TestRosterReport::titleByKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("club");
    QTest::newRow("elementary") << u"小学校"_qs << u"児　童　名　簿"_qs << u"少年団等"_qs;
    QTest::newRow("junior high") << u"中学校"_qs << u"生　徒　名　簿"_qs << u"部活動等"_qs;
    // Any kind other than the two named ones gets a null title and the 部活動等 caption.
    QTest::newRow("other") << u"高等学校"_qs << QString() << u"部活動等"_qs;
}

void TestRosterReport::titleByKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, title);
    QFETCH(QString, club);
    QCOMPARE(rosterRows::title(kind), title);
    QCOMPARE(rosterRows::clubCaption(kind), club);
}

QTEST_MAIN(TestRosterReport)
#include "tst_roster_report.moc"
