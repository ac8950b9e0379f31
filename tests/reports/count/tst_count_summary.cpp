// The enrolment count summary over small schools: the row sequence with
// its subtotals, the special-support rows and brackets, the reference date,
// the junior-high grade range and the rows that end at the foot of a page.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/school/SchoolInfo.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/count/CountLayout.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// A pupil who moved in after this day, or left before it, is left out of the counts. A pupil who
// moves in or leaves on this very day is counted.
const QDate ReferenceDate(2026, 4, 10);

// The cap of 20 pages ends the loop even if the document never reports that it is finished.
std::vector<PageContent> layoutAll(Report &report)
{
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    while (!document.finished() && pages.size() < 20)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

// A row as it reads, cell by cell: the label part (grade, class and class
// name, or the subtotal and total label), then boys, girls and total each
// with its bracket, then the households.
QStringList rowCells(const PageContent &page, int row)
{
    using L = CountLayout;
    // The row is cut at the CountLayout column edges into eight cells: the label, then a number
    // cell and a bracket cell for each of boys, girls and total, then the households.
    const QRectF r = L::rowRect(row);
    const auto cell = [&](qreal left, qreal right) {
        return textIn(page, QRectF(r.left() + left, r.top(), right - left, r.height()));
    };
    QStringList cells{cell(L::GradeLeft, L::BoysLeft)};
    for (qreal left : {L::BoysLeft, L::GirlsLeft, L::TotalLeft}) {
        cells << cell(left, left + L::NumberWidth) << cell(left + L::NumberWidth, left + L::NumberWidth + L::BracketWidth);
    }
    cells << cell(L::HouseholdsLeft, L::RemarksLeft);
    return cells;
}

QString cellsText(const QStringList &cells)
{
    // Empty cells still take part in the join, so an empty bracket cell shows up as two spaces in
    // the expected strings.
    return cells.join(u' ');
}

// Each School owns its own temporary directory and database. Members are destroyed in reverse
// order, so rows and session go before dir removes the files.
struct School
{
    QTemporaryDir dir;
    std::unique_ptr<DataSession> session;
    std::unique_ptr<TestSchool> rows;

    explicit School(const QString &kind)
    {
        session = std::make_unique<DataSession>(QStringLiteral("count-test"));
        session->configure(freshDatabase(dir));
        SchemaRoutine(*session).run();
        rows = std::make_unique<TestSchool>(*session);
        rows->facts(kind, QStringLiteral("桜丘小学校"));
    }

    // Only the grade, class and sex are set. Callers change the other fields, such as moveIn,
    // moveOut, brotherOrder or kouryuClass, on the returned copy before handing it to
    // TestSchool::pupil.
    Pupil pupil(int grade, const QString &classCode, bool boy) const
    {
        Pupil p;
        p.grade = grade;
        p.classCode = classCode;
        p.boy = boy;
        return p;
    }
};

} // namespace

class TestCountSummary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { installReportFonts(); }
    // This drops the shared elementary school, which elementaryPages built on its first call.
    void cleanupTestCase() { m_elementary.reset(); }
    void rowsReadClassesSubtotalsSpecialClassAndTotal_data();
    void rowsReadClassesSubtotalsSpecialClassAndTotal();
    void headerAndNoteStandOnThePage();
    void juniorHighCountsGradesOneToThree();
    void rowsEndingAtThePageFootGoOnANewPage();
    void lastClassOfTopGradeIsFollowedBySubtotalAndTotal();
    void subtotalsFollowTheSchoolsOwnGrades_data();
    void subtotalsFollowTheSchoolsOwnGrades();
    void schoolWithoutClassesHasNothingToPrint();

private:
    void buildElementary(School &school);
    // The elementary school of the row table, built once.
    const std::vector<PageContent> &elementaryPages();

    // These are built on first use and kept, so that the ten row-table cases and
    // headerAndNoteStandOnThePage lay out one database only once.
    std::unique_ptr<School> m_elementary;
    std::vector<PageContent> m_elementaryPages;
};

const std::vector<PageContent> &TestCountSummary::elementaryPages()
{
    if (!m_elementary) {
        m_elementary = std::make_unique<School>(QStringLiteral("小学校"));
        buildElementary(*m_elementary);
        CountSummaryReport report(*m_elementary->session, SchoolInfo::read(*m_elementary->session), ReferenceDate);
        m_elementaryPages = layoutAll(report);
    }
    return m_elementaryPages;
}

void TestCountSummary::buildElementary(School &s)
{
    TestSchool &f = *s.rows;
    f.classRoom(1, QStringLiteral("1"));
    f.classRoom(1, QStringLiteral("2"));
    f.classRoom(2, QStringLiteral("1"));
    f.classRoom(6, QStringLiteral("1"));
    // The special-support class is in grade 9. Its row comes after the last grade subtotal and
    // before the total, and it has no subtotal of its own.
    f.classRoom(9, QStringLiteral("特1"), QStringLiteral("なかよし学級"));

    // 1-1: three boys and two girls, two of them the eldest of a household.
    Pupil eldest = s.pupil(1, QStringLiteral("1"), true);
    eldest.brotherOrder = 1;
    f.pupil(eldest);
    f.pupil(s.pupil(1, QStringLiteral("1"), true));
    f.pupil(s.pupil(1, QStringLiteral("1"), true));
    eldest.boy = false;
    f.pupil(eldest);
    f.pupil(s.pupil(1, QStringLiteral("1"), false));
    // A special-support boy of grade 1 who joins 1-1.
    Pupil special = s.pupil(1, QStringLiteral("特1"), true);
    special.kouryuClass = QStringLiteral("1");
    f.pupil(special);

    // 1-2: a girl; a boy who moved in after the date and a girl who left
    // before it are not counted; a boy who leaves on the date is.
    f.pupil(s.pupil(1, QStringLiteral("2"), false));
    Pupil late = s.pupil(1, QStringLiteral("2"), true);
    late.moveIn = ReferenceDate.addDays(1);
    f.pupil(late);
    Pupil gone = s.pupil(1, QStringLiteral("2"), false);
    gone.moveOut = ReferenceDate.addDays(-1);
    f.pupil(gone);
    Pupil leaving = s.pupil(1, QStringLiteral("2"), true);
    leaving.moveOut = ReferenceDate;
    leaving.moveIn = ReferenceDate;
    f.pupil(leaving);

    // 2-1: two boys, and a special-support girl who joins it.
    f.pupil(s.pupil(2, QStringLiteral("1"), true));
    f.pupil(s.pupil(2, QStringLiteral("1"), true));
    // The special girl joins 2-1, so 2-1's girls read 0 with [1].
    special = s.pupil(2, QStringLiteral("特1"), false);
    special.kouryuClass = QStringLiteral("1");
    f.pupil(special);

    // 6-1: a girl; a graduate (grade 7) counts nowhere.
    f.pupil(s.pupil(6, QStringLiteral("1"), false));
    // The total covers grades 1 to 6 only, so this grade-7 boy adds to no row.
    f.pupil(s.pupil(7, QStringLiteral("1"), true));
}

void TestCountSummary::rowsReadClassesSubtotalsSpecialClassAndTotal_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("cells");
    // label | boys [ ] | girls [ ] | total [ ] | households
    QTest::newRow("1-1") << 0 << u"111-1 3 [1] 2  5 [1] 2"_qs;
    QTest::newRow("1-2, date applied, no empty brackets") << 1 << u"121-2 1  1  2  0"_qs;
    QTest::newRow("grade 1 subtotal") << 2 << u"1年計 4 [1] 3  7 [1] 2"_qs;
    QTest::newRow("2-1") << 3 << u"212-1 2  0 [1] 2 [1] 0"_qs;
    // Grades 3 to 5 have no classes, so the grade-2 subtotal comes straight after 2-1 and no zero
    // rows are printed for the missing grades.
    QTest::newRow("grade 2 subtotal after a gap") << 4 << u"2年計 2  0 [1] 2 [1] 0"_qs;
    QTest::newRow("6-1") << 5 << u"616-1 0  1  1  0"_qs;
    QTest::newRow("grade 6 subtotal") << 6 << u"6年計 0  1  1  0"_qs;
    QTest::newRow("special-support class, own pupils") << 7 << u"特1なかよし学級 (1)  (1)  (2)  (0)"_qs;
    // Boys: the 6 in regular classes plus the special-support boy give 7, with that 1 shown in
    // parentheses. Girls: 4 plus the special girl give 5, shown as (1). The total is 12, shown as
    // (2).
    QTest::newRow("total, grades 1 to 6") << 8 << u"総計 7 (1) 5 (1) 12 (2) 2"_qs;
    // All eight cells of this row are empty, which joins to seven spaces.
    QTest::newRow("nothing after the total") << 10 << u"       "_qs;
}

void TestCountSummary::rowsReadClassesSubtotalsSpecialClassAndTotal()
{
    QFETCH(int, row);
    QFETCH(QString, cells);
    const std::vector<PageContent> &pages = elementaryPages();
    QCOMPARE(int(pages.size()), 1);
    QCOMPARE(cellsText(rowCells(pages.front(), row)), cells);
}

void TestCountSummary::headerAndNoteStandOnThePage()
{
    elementaryPages();
    const School &school = *m_elementary;
    // A second report is built on the same database so that its page setup can be read, which the
    // cached pages do not keep.
    CountSummaryReport report(*school.session, SchoolInfo::read(*school.session), ReferenceDate);
    const PageContent page = layoutAll(report).front();
    const QString header = textIn(page, QRectF(CountLayout::Margin, CountLayout::Margin, CountLayout::Width, CountLayout::HeaderHeight));
    for (const QString &part : {u"児童生徒数集計表"_qs, u"令和8年4月10日現在"_qs, u"桜丘小学校"_qs, u"年組学級名男子女子合計Ｐ戸数備考"_qs})
        QVERIFY2(header.contains(part), qPrintable(part + u" in "_qs + header));
    const QRectF underTotal = CountLayout::rowRect(9);
    // The note follows in row 9, directly under the total in row 8.
    QCOMPARE(textIn(page, underTotal), u"[]は特別支援学級在籍者の外数()は内数"_qs);
    QCOMPARE(report.page().setup().title, u"児童生徒数集計"_qs);
}

void TestCountSummary::juniorHighCountsGradesOneToThree()
{
    School school(QStringLiteral("中学校"));
    TestSchool &f = *school.rows;
    f.classRoom(1, QStringLiteral("1"));
    f.classRoom(9, QStringLiteral("特1"), QStringLiteral("ひまわり学級"));
    f.pupil(school.pupil(1, QStringLiteral("1"), true));
    f.pupil(school.pupil(3, QStringLiteral("1"), false));
    f.pupil(school.pupil(4, QStringLiteral("1"), true)); // a graduate
    f.pupil(school.pupil(2, QStringLiteral("特1"), true));
    f.pupil(school.pupil(4, QStringLiteral("特1"), true)); // a graduate of that class
    CountSummaryReport report(*school.session, SchoolInfo::read(*school.session), ReferenceDate);
    // For this kind of school the top grade is 3. Both grade-4 pupils, including the one in the
    // special class, are left out of every row.
    QCOMPARE(report.topGrade(), 3);
    const PageContent page = layoutAll(report).front();
    QCOMPARE(cellsText(rowCells(page, 0)), u"111-1 1  0  1  0"_qs);
    QCOMPARE(cellsText(rowCells(page, 1)), u"1年計 1  0  1  0"_qs);
    QCOMPARE(cellsText(rowCells(page, 2)), u"特1ひまわり学級 (1)  (0)  (1)  (0)"_qs);
    // Straight after the grade-9 class, with no subtotal of its own.
    QCOMPARE(cellsText(rowCells(page, 3)), u"総計 2  1  3  0"_qs);
}

void TestCountSummary::rowsEndingAtThePageFootGoOnANewPage()
{
    School school(QStringLiteral("小学校"));
    // One class is made for each row the page holds. Codes are padded to two digits, and pupils
    // alternate between girl and boy, with boys on even c. That gives 20 boys and 21 girls, and
    // class 41, a girl, fills the page's last row.
    for (int c = 1; c <= CountLayout::Rows; ++c) {
        const QString code = u"%1"_qs.arg(c, 2, 10, QLatin1Char('0'));
        school.rows->classRoom(1, code, u"1-%1"_qs.arg(c));
        school.rows->pupil(school.pupil(1, code, c % 2 == 0));
    }
    CountSummaryReport report(*school.session, SchoolInfo::read(*school.session), ReferenceDate);
    const std::vector<PageContent> pages = layoutAll(report);
    QCOMPARE(int(pages.size()), 2);
    QCOMPARE(rowCells(pages[0], CountLayout::Rows - 1).first(), u"1411-41"_qs);
    QCOMPARE(rowCells(pages[0], CountLayout::Rows - 1).at(3), u"1"_qs); // its one girl
    // The subtotal no longer fits after the last class row, so it opens the second page. The total
    // and the note follow on rows 1 and 2 of that page.
    QCOMPARE(cellsText(rowCells(pages[1], 0)), u"1年計 20  21  41  0"_qs);
    QCOMPARE(cellsText(rowCells(pages[1], 1)), u"総計 20  21  41  0"_qs);
    QVERIFY(textIn(pages[1], CountLayout::rowRect(2)).contains(u"内数"_qs));
}

void TestCountSummary::lastClassOfTopGradeIsFollowedBySubtotalAndTotal()
{
    School school(QStringLiteral("小学校"));
    // One class and one boy per grade make rows 0 to 11 alternate between a class row and its
    // subtotal. That puts 6-1 on row 10, its subtotal on row 11, and the total of 6 boys on row
    // 12.
    for (int grade = 1; grade <= 6; ++grade) {
        school.rows->classRoom(grade, QStringLiteral("1"));
        school.rows->pupil(school.pupil(grade, QStringLiteral("1"), true));
    }
    CountSummaryReport report(*school.session, SchoolInfo::read(*school.session), ReferenceDate);
    const PageContent page = layoutAll(report).front();
    QCOMPARE(rowCells(page, 10).first(), u"616-1"_qs);
    QCOMPARE(rowCells(page, 11).first(), u"6年計"_qs);
    QCOMPARE(cellsText(rowCells(page, 12)), u"総計 6  0  6  0"_qs);
}

void TestCountSummary::subtotalsFollowTheSchoolsOwnGrades_data()
{
    QTest::addColumn<QStringList>("classes"); // "grade/class"
    QTest::addColumn<QStringList>("labels");  // the label part of each row, up to the total
    // No grade-1 subtotal of zeros where the school has no grade 1.
    QTest::newRow("lowest grade 2") << QStringList{u"2/1"_qs, u"2/2"_qs, u"3/1"_qs}
                                    << QStringList{u"212-1"_qs, u"222-2"_qs, u"2年計"_qs, u"313-1"_qs, u"3年計"_qs, u"総計"_qs};
    QTest::newRow("special-support classes only") << QStringList{u"9/特1"_qs, u"9/特2"_qs}
                                                  << QStringList{u"特19-特1"_qs, u"特29-特2"_qs, u"総計"_qs};
}

void TestCountSummary::subtotalsFollowTheSchoolsOwnGrades()
{
    QFETCH(QStringList, classes);
    QFETCH(QStringList, labels);
    School school(QStringLiteral("小学校"));
    for (const QString &entry : classes) {
        const QStringList gradeAndClass = entry.split(u'/');
        // Classes are made without pupils. Only the labels are compared, so empty counts do not
        // affect this test.
        school.rows->classRoom(gradeAndClass.at(0).toInt(), gradeAndClass.at(1));
    }
    CountSummaryReport report(*school.session, SchoolInfo::read(*school.session), ReferenceDate);
    const PageContent page = layoutAll(report).front();
    QStringList printed;
    for (int row = 0; row < labels.size(); ++row)
        printed << rowCells(page, row).first();
    QCOMPARE(printed, labels);
}

void TestCountSummary::schoolWithoutClassesHasNothingToPrint()
{
    School school(QStringLiteral("小学校"));
    CountSummaryReport report(*school.session, SchoolInfo::read(*school.session), ReferenceDate);
    // With no classes the document is already finished after restart, before any page is laid out.
    ReportDocument document(report);
    document.restart();
    QVERIFY(document.finished());
}

QTEST_MAIN(TestCountSummary)
#include "tst_count_summary.moc"
