// Diploma numbering and the forms that list it: numbers without gaps class
// by class, left pupils out, the notice's 30 rows and the register's 15
// double rows, the title's school year.
#include "ReportPages.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/completion/CompletionLayout.h"
#include "reports/completion/CompletionReport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "yearend/DiplomaNumbering.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

// Unlike the certificate test, each slot here gets a new directory and database from init. This is
// needed because DiplomaNumbering writes numbers and several slots add pupils, so no slot sees
// another slot's changes.
class TestCompletionReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void numbersRunThroughClassesWithoutGaps();
    void startZeroAndNoPupilsChangeNothing();
    void noticeFillsThirtyRowsThenRulesOnly();
    void registerHasFifteenDoubleRowsAndItsTitle();
    void unknownSchoolKindListsNobody();
    void title_data();
    void title();

private:
    void seedSixthGrade(const QString &kind = QStringLiteral("小学校"));
    // Pupil given name → diploma number (null when none).
    QHash<QString, QVariant> numbers();
    std::vector<PageContent> layoutAll(CompletionForm form);

    // The directory is held by pointer so that init can create a new one for every slot, and
    // cleanup can remove it after the session is closed.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataSession> m_session;
};

void TestCompletionReport::init()
{
    installReportFonts();
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<DataSession>(QStringLiteral("completion-test"));
    m_session->configure(freshDatabase(*m_dir));
    SchemaRoutine(*m_session).run();
}

void TestCompletionReport::cleanup()
{
    // The session is reset before the directory, so the database is closed before its files are
    // deleted.
    m_session.reset();
    m_dir.reset();
}

// Sixth grade: class 1 of 30 and class 2 of 29, entered out of order, a
// left pupil in class 1 and a fifth-grader.
void TestCompletionReport::seedSixthGrade(const QString &kind)
{
    TestSchool school(*m_session);
    // Only the school kind is given. The kind decides which pupils the forms list, as
    // unknownSchoolKindListsNobody shows.
    school.facts(kind);
    // Class 2 is entered first and in descending number. The expected numbers therefore show that
    // numbering follows class and number order, not insertion order.
    for (int i = 29; i >= 1; --i)
        school.pupil({.grade = 6, .classCode = QStringLiteral("2"), .bangou = i, .mei = QStringLiteral("二組%1").arg(i)});
    for (int i = 1; i <= 30; ++i)
        school.pupil({.grade = 6, .bangou = i, .mei = QStringLiteral("一組%1").arg(i)});
    // Number 31 is a pupil who has left. Numbering skips this pupil, whose DIPLOMA_NO stays null.
    school.pupil({.grade = 6, .bangou = 31, .mei = QStringLiteral("転出"), .moveOut = QDate(2026, 9, 1)});
    // The numbering is run for grade 6 only, so this fifth-grader also keeps a null number.
    school.pupil({.grade = 5, .bangou = 1, .mei = QStringLiteral("五年")});
}

QHash<QString, QVariant> TestCompletionReport::numbers()
{
    QHash<QString, QVariant> result;
    // The given names are unique in every seeded school, so keying the result by MEI loses no row.
    // A null DIPLOMA_NO comes back as a null QVariant.
    QSqlQuery q = m_session->exec(QStringLiteral("SELECT MEI, DIPLOMA_NO FROM student_mst"));
    while (nextRow(q))
        result.insert(q.value(0).toString(), q.value(1));
    return result;
}

std::vector<PageContent> TestCompletionReport::layoutAll(CompletionForm form)
{
    // The report's day falls in March. That day belongs to the school year that began the previous
    // April, which is why the titles below read 令和8年度.
    CompletionReport report(*m_session, SchoolInfo::read(*m_session), form, QDate(2027, 3, 10));
    return layoutAllPages(report);
}

void TestCompletionReport::numbersRunThroughClassesWithoutGaps()
{
    seedSixthGrade();
    // Numbering starts at 101. Class 1 takes 101 to 130 for its 30 current pupils, and class 2
    // continues at 131: 131 plus 29 pupils minus 1 gives 159.
    const QList<DiplomaRange> ranges = DiplomaNumbering(*m_session).run(6, 101);
    QCOMPARE(ranges.size(), 2);
    QCOMPARE(ranges[0].classCode, u"1"_qs);
    QCOMPARE(ranges[0].first, 101);
    QCOMPARE(ranges[0].last, 130);
    QCOMPARE(ranges[1].first, 131);
    QCOMPARE(ranges[1].last, 159);
    QHash<QString, QVariant> n = numbers();
    QCOMPARE(n.value(u"一組1"_qs).toInt(), 101);
    QCOMPARE(n.value(u"一組30"_qs).toInt(), 130);
    QCOMPARE(n.value(u"二組1"_qs).toInt(), 131);
    QCOMPARE(n.value(u"二組29"_qs).toInt(), 159);
    QVERIFY(n.value(u"転出"_qs).isNull());
    QVERIFY(n.value(u"五年"_qs).isNull());

    // A second run renumbers everybody.
    DiplomaNumbering(*m_session).run(6, 1);
    n = numbers();
    QCOMPARE(n.value(u"一組1"_qs).toInt(), 1);
    QCOMPARE(n.value(u"二組29"_qs).toInt(), 59);
}

void TestCompletionReport::startZeroAndNoPupilsChangeNothing()
{
    seedSixthGrade();
    // A start of 0 returns no ranges and writes no number.
    QVERIFY(DiplomaNumbering(*m_session).run(6, 0).isEmpty());
    QVERIFY(numbers().value(u"一組1"_qs).isNull());
    QVERIFY(DiplomaNumbering(*m_session).run(3, 5).isEmpty()); // nobody in grade 3
    QVERIFY(numbers().value(u"一組1"_qs).isNull());
}

void TestCompletionReport::noticeFillsThirtyRowsThenRulesOnly()
{
    seedSixthGrade();
    // Numbers are given before the layout so that the notice's number column is filled.
    DiplomaNumbering(*m_session).run(6, 101);
    // 31 current pupils: class 1 and the first of class 2.
    m_session->exec(QStringLiteral("UPDATE student_mst SET MOVEOUT_DATE = :D WHERE CLASS = '2' AND BANGOU > 1"),
                    {{QStringLiteral(":D"), QDate(2026, 10, 1)}});
    const std::vector<PageContent> pages = layoutAll(CompletionForm::Notice);
    QCOMPARE(int(pages.size()), 2);
    // The false argument asks for the notice's single rows. The register's double rows are asked
    // for with true.
    const auto row = [&](int page, int r) { return textIn(pages[size_t(page)], CompletionLayout::rowRect(r, false)); };
    // The birthday in the era's short form (its blank form for a missing
    // one is the roster's, tested there; the register requires a birthday).
    QVERIFY2(row(0, 0).startsWith(u"101山田一組1男平28.5.1"_qs), qPrintable(row(0, 0)));
    QVERIFY2(row(0, 29).startsWith(u"130"_qs), qPrintable(row(0, 29)));
    // The last page: one pupil, then 29 ruled empty rows.
    QVERIFY2(row(1, 0).startsWith(u"131山田二組1"_qs), qPrintable(row(1, 0)));
    // On the last page, each empty row still has its rules drawn.
    for (int r = 1; r < CompletionLayout::NoticeRows; ++r) {
        QVERIFY2(row(1, r).isEmpty(), qPrintable(row(1, r)));
        QVERIFY(hasRulesIn(pages[1], CompletionLayout::rowRect(r, false)));
    }
    const QString all = textIn(pages[0], QRectF(0, 0, 794, 1123)) + textIn(pages[1], QRectF(0, 0, 794, 1123));
    QVERIFY(!all.contains(u"転出"_qs));
    QVERIFY2(all.contains(u"令和8年度全課程修了者通知書"_qs), qPrintable(all.left(80)));
    QVERIFY2(all.contains(u"千代田小学校"_qs), qPrintable(all.left(80)));
}

void TestCompletionReport::registerHasFifteenDoubleRowsAndItsTitle()
{
    seedSixthGrade();
    // 60 current pupils, class 3 last.
    TestSchool(*m_session).pupil({.grade = 6, .classCode = QStringLiteral("3"), .mei = QStringLiteral("三組")});
    const std::vector<PageContent> pages = layoutAll(CompletionForm::Register);
    QCOMPARE(int(pages.size()), 4); // 60 pupils, 15 a page
    const auto row = [&](int page, int r) { return textIn(pages[size_t(page)], CompletionLayout::rowRect(r, true)); };
    // Row 14 is the last double row of the first page, so it holds the 15th pupil of class 1.
    QVERIFY2(row(0, 14).contains(u"一組15"_qs), qPrintable(row(0, 14)));
    QVERIFY2(row(3, 14).contains(u"三組"_qs), qPrintable(row(3, 14)));
    // The 15 double rows end where the notice's 30 single rows end, so both forms share the same
    // body height.
    QCOMPARE(CompletionLayout::rowRect(15, true).top(), CompletionLayout::rowRect(30, false).top());
    const QString head = textIn(pages[0], QRectF(0, 0, 794, CompletionLayout::Margin + CompletionLayout::HeaderHeight));
    QVERIFY2(head.contains(u"令和8年度卒業生台帳"_qs), qPrintable(head));
    // No number yet: the number cell stays empty.
    QVERIFY2(row(0, 0).startsWith(u"山田一組1"_qs), qPrintable(row(0, 0)));
}

void TestCompletionReport::unknownSchoolKindListsNobody()
{
    // For this kind no pupil is listed. Even the extra pupil in grade 0 produces no page at all.
    seedSixthGrade(QStringLiteral("義務教育学校"));
    TestSchool(*m_session).pupil({.grade = 0, .mei = QStringLiteral("新入")});
    QCOMPARE(int(layoutAll(CompletionForm::Notice).size()), 0);
}

void TestCompletionReport::title_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("text");
    // A March day belongs to the previous school year, so this title names year 21 of the era, one
    // less than the calendar year's era year.
    QTest::newRow("Heisei 22") << QDate(2010, 3, 1) << int(CompletionForm::Notice) << u"平成 21 年度　全課程修了者通知書"_qs;
    QTest::newRow("Reiwa register") << QDate(2027, 2, 1) << int(CompletionForm::Register) << u"令和 8 年度　卒業生台帳"_qs;
}

void TestCompletionReport::title()
{
    QFETCH(QDate, today);
    QFETCH(int, form);
    QFETCH(QString, text);
    QCOMPARE(CompletionReport::title(CompletionForm(form), today), text);
}

QTEST_MAIN(TestCompletionReport)
#include "tst_completion_report.moc"
