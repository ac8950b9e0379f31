// The cleaning group roster and the club member list on both engines:
// pages per group and club, the rows' texts, who is listed.
#include "EmptyRegister.h"
#include "ReportPages.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "reports/cleaning/CleaningLayout.h"
#include "reports/cleaning/CleaningRosterReport.h"
#include "reports/club/ClubListLayout.h"
#include "reports/club/ClubListReport.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/ReportDocument.h"

#include <QtTest>

using namespace pelmora;

namespace {

// Restarts the document and lays out pages until it reports finished, keeping each page's content
// in order; the cap of 20 pages makes a layout that never finishes end the test instead of looping
// forever.
std::vector<PageContent> layoutAll(Report &report)
{
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    while (!document.finished() && pages.size() < 20)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

// Row `row` (from 0) of the cleaning roster's body.
QRectF cleaningRow(int row)
{
    using L = CleaningLayout;
    // Body rows start under the top margin and the header and step down by RowHeight; row 14 is
    // the fifteenth, the last row of a page that holds 15 members.
    return QRectF(L::Margin, L::Margin + L::HeaderHeight + row * L::RowHeight, L::Width, L::RowHeight);
}

// Columns step right from the side margin by CellWidth and rows step down under the header by
// CellHeight; the test below expects member 26 in column 1, row 0, so each column holds 25 rows.
QRectF clubCell(int column, int row)
{
    using L = ClubListLayout;
    return QRectF(L::MarginSides + column * L::CellWidth, L::MarginTopBottom + L::HeaderHeight + row * L::CellHeight,
                  L::CellWidth, L::CellHeight);
}

} // namespace

class TestGroupForms : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Opened fresh in init and dropped in cleanup, so every test function starts from an empty
    // register.
    std::unique_ptr<DataSession> m_session;
    // Dereferences without a check: it is usable only between init and cleanup.
    DataSession &s() { return *m_session; }

    // Adds `count` pupils numbered 1 to `count` in `grade`, all in cleaning group `group`;
    // SEISOU_YAKU is set only when `role` is nonzero, so the default 0 leaves it unset.
    void members(int group, int count, int grade = 4, int role = 0)
    {
        for (int i = 1; i <= count; ++i) {
            QVariantMap more{{QStringLiteral("SEISOU_ID"), group}};
            if (role)
                more.insert(QStringLiteral("SEISOU_YAKU"), role);
            test::TestSchool(s()).pupil({.grade = grade, .bangou = i, .more = more});
        }
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        // openEmptyRegister fills `error` when it fails, and QVERIFY2 ends the test with that
        // message.
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup() { m_session.reset(); }

    void cleaningGroupsTakeTheirPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        // Fifteen members fill exactly one page, and a sixteenth spills onto a second page.
        QTest::newRow("15 fill one page") << 15 << 1;
        QTest::newRow("16 take two") << 16 << 2;
    }
    void cleaningGroupsTakeTheirPages()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        test::TestSchool school(s());
        school.facts(QStringLiteral("小学校"));
        school.staff(QStringLiteral("1"), QStringLiteral("横山 恵"));
        // Three more groups besides the counted one: one whose only member moves out, and one
        // whose teacher code "99" matches no staff added here.
        const int empty = school.cleaningGroup(QStringLiteral("0班"));
        const int group = school.cleaningGroup(QStringLiteral("1班"), QStringLiteral("1"), QStringLiteral("図書室前"),
                                               QStringLiteral("廊下"));
        const int noTeacher = school.cleaningGroup(QStringLiteral("2班"), QStringLiteral("99"));
        const int role = school.cleaningRole(QStringLiteral("班長"));
        members(group, count, 4, role);
        members(empty, 1, 6);   // left yesterday: not a member
        // Must run after members() has inserted that group's pupil; it marks every pupil of group
        // `empty` as moved out yesterday.
        s().exec(QStringLiteral("UPDATE student_mst SET MOVEOUT_DATE = :D WHERE SEISOU_ID = :G"),
                 {{QStringLiteral(":D"), QDate::currentDate().addDays(-1)}, {QStringLiteral(":G"), empty}});
        members(noTeacher, 1, 7);   // above the elementary grades: not listed either

        CleaningRosterReport report(s(), SchoolInfo::read(s()));
        const std::vector<PageContent> laid = layoutAll(report);
        // The page count is group 1's alone, so the group whose member moved out and the group
        // whose only pupil is in grade 7 add no pages.
        QCOMPARE(int(laid.size()), pages);
        const QRectF header(CleaningLayout::Margin, CleaningLayout::Margin, CleaningLayout::Width, 170);
        // Texts of different sizes stand on different baselines: each piece alone.
        const QString head = test::textIn(laid.back(), header);
        for (const QString &piece : {QStringLiteral("1班"), QStringLiteral("【%1人】").arg(count),
                                     QStringLiteral("担当の先生横山恵"), QStringLiteral("集合場所図書室前"),
                                     QStringLiteral("廊下")})
            QVERIFY2(head.contains(piece), qPrintable(head));
        // textIn joins separately drawn pieces with '|': the reading, then grade 4, class 1 and
        // the role name, then the name TestSchool gives a pupil without one.
        QCOMPARE(test::textIn(laid[0], cleaningRow(0)), QStringLiteral("やまだたろう|4の1班長|山田太郎"));
        // The second page's one member, then ruled empty rows.
        QCOMPARE(test::textIn(laid.back(), cleaningRow(14)).isEmpty(), pages == 2);
        // Whether filled or empty, row 14 is still ruled.
        QVERIFY(test::hasRulesIn(laid.back(), cleaningRow(14)));
    }

    void gradeClassTexts_data()
    {
        QTest::addColumn<QVariant>("grade");
        QTest::addColumn<QVariant>("classCode");
        QTest::addColumn<QString>("text");
        // A numeric code such as "02" prints without its leading zero, a code that is not a number
        // prints as given, and a missing class gives an empty text.
        QTest::newRow("numbers") << QVariant(3) << QVariant(QStringLiteral("02")) << QStringLiteral("3 の 2");
        QTest::newRow("code no number") << QVariant(2) << QVariant(QStringLiteral("特1")) << QStringLiteral("2 の 特1");
        QTest::newRow("no class") << QVariant(2) << QVariant() << QString();
    }
    void gradeClassTexts()
    {
        QFETCH(QVariant, grade);
        QFETCH(QVariant, classCode);
        QFETCH(QString, text);
        QCOMPARE(CleaningRosterReport::gradeClassText(grade, classCode), text);
    }

    void aMemberWithACodeThatIsNoNumberPrints()
    {
        test::TestSchool school(s());
        school.facts(QStringLiteral("小学校"));
        const int group = school.cleaningGroup(QStringLiteral("1班"));
        school.pupil({.grade = 2, .classCode = QStringLiteral("特1"), .more = {{QStringLiteral("SEISOU_ID"), group}}});
        CleaningRosterReport report(s(), SchoolInfo::read(s()));
        const std::vector<PageContent> laid = layoutAll(report);
        QCOMPARE(int(laid.size()), 1);
        // The row prints grade and code together even though the code "特1" cannot be read as a
        // number.
        QVERIFY(test::textIn(laid[0], cleaningRow(0)).contains(QStringLiteral("2の特1")));
    }

    void clubListFillsColumnByColumn()
    {
        test::TestSchool school(s());
        school.facts(QStringLiteral("中学校"));
        const int club = school.club(QStringLiteral("吹奏楽部"));
        // Names are padded to two digits, 部員01 to 部員51, so each endsWith check below matches
        // exactly one member.
        for (int i = 1; i <= 51; ++i)
            school.pupil({.grade = 1, .bangou = i, .mei = QStringLiteral("部員%1").arg(i, 2, 10, QLatin1Char('0')),
                          .clubId = club});
        // This pupil has moved out, so it must not be listed; otherwise the second page would hold
        // two members.
        school.pupil({.grade = 2, .mei = QStringLiteral("転出"), .moveOut = QDate(2025, 3, 31), .clubId = club});

        ClubListReport report(s(), SchoolInfo::read(s()), club);
        const std::vector<PageContent> laid = layoutAll(report);
        // Two columns of 25 make 50 per page, so member 51 alone opens page two.
        QCOMPARE(int(laid.size()), 2);
        QVERIFY(test::textIn(laid[0], clubCell(0, 0)).endsWith(QStringLiteral("山田部員01")));
        QVERIFY(test::textIn(laid[0], clubCell(0, 24)).endsWith(QStringLiteral("山田部員25")));
        QVERIFY(test::textIn(laid[0], clubCell(1, 0)).endsWith(QStringLiteral("山田部員26")));
        QVERIFY(test::textIn(laid[0], clubCell(1, 24)).endsWith(QStringLiteral("山田部員50")));
        QVERIFY(test::textIn(laid[1], clubCell(0, 0)).endsWith(QStringLiteral("山田部員51")));
        QVERIFY(test::textIn(laid[1], clubCell(0, 1)).isEmpty());
        // The second page's table is ruled in full, down to the last cell of its second column,
        // although only one cell is filled.
        QVERIFY(test::hasRulesIn(laid[1], clubCell(1, 24)));
        // The lowest rule of the page closes the table, right under its last row.
        qreal lowest = 0;
        // Of the horizontal rules (dy of 0), the lowest y must be the bottom of row 24, so nothing
        // is drawn below the table.
        for (const LineOp &op : laid[1].opsOf<LineOp>()) {
            if (op.line.dy() == 0)
                lowest = qMax(lowest, op.line.y1());
        }
        QCOMPARE(lowest, clubCell(0, 24).bottom());
    }

    void aClubWithoutMembersHasNothingToPrint()
    {
        test::TestSchool school(s());
        school.facts(QStringLiteral("小学校"));
        const int club = school.club(QStringLiteral("囲碁部"));
        // The club's only member has moved out, so the report lays out no page at all.
        school.pupil({.mei = QStringLiteral("転出"), .moveOut = QDate(2025, 3, 31), .clubId = club});
        ClubListReport report(s(), SchoolInfo::read(s()), club);
        QCOMPARE(int(layoutAll(report).size()), 0);
    }
};

QTEST_MAIN(TestGroupForms)
#include "tst_group_forms.moc"
