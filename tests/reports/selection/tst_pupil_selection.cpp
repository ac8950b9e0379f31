// The pupil selection's working table over a small school: who is enrolled
// on the day, the household fields, views by grade and by class name, and
// ticks that stay with the pupils whatever the view.
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/selection/SelectionModel.h"
#include "reports/selection/SelectionQueries.h"
#include "reports/selection/SelectionTable.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// The enrolment day passed to build: pupils whose moveOut or moveIn falls on either side of it
// test the boundaries.
const QDate Day(2026, 6, 10);

// MEI of each row in the current view, in view order.
QStringList names(const SelectionTable &table)
{
    QStringList result;
    for (int row = 0; row < table.viewCount(); ++row)
        result << table.value(row, u"MEI"_qs).toString();
    return result;
}

// tickedRows returns whole rows with the columns of usedColumns, so MEI is found by its index
// there. The rows are only the ticked ones of the current view, as the grade-1 checks below show.
QStringList tickedNames(const SelectionTable &table)
{
    QStringList result;
    const int mei = int(SelectionTable::usedColumns().indexOf(u"MEI"_qs));
    for (const QVariantList &row : table.tickedRows())
        result << row.at(mei).toString();
    return result;
}

} // namespace

class TestPupilSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void workingTableHoldsPupilsEnrolledOnTheDay();
    void pupilWithoutHouseholdIsKeptWithEmptyGuardian();
    void classViewFindsTheClassByName_data();
    void classViewFindsTheClassByName();
    void ticksStayWithPupilsAcrossViews();
    void gradeListIsBoundBySchoolKind();
    void gridTogglesTheTickColumnOnly();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
};

void TestPupilSelection::initTestCase()
{
    m_session = std::make_unique<DataSession>(QStringLiteral("pupil-selection"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    // classRoom returns the school, so calls chain. The second class name holds a quote on
    // purpose.
    school.classRoom(1, u"1"_qs, u"1年1組"_qs).classRoom(1, u"2"_qs, u"1年'2組"_qs);
    school.classRoom(2, u"1"_qs, u"2年1組"_qs).classRoom(4, u"1"_qs, u"4年1組"_qs);
    school.classRoom(9, u"特1"_qs, u"なかよし"_qs);
    // The lambda overwrites grade, class, number and name on p, and keeps any other field the call
    // sets, such as moveOut or household.
    const auto add = [&](int grade, const QString &code, int bangou, const QString &mei, Pupil p = {}) {
        p.grade = grade;
        p.classCode = code;
        p.bangou = bangou;
        p.mei = mei;
        return school.pupil(p);
    };
    add(1, u"1"_qs, 2, u"一組二番"_qs);
    add(1, u"1"_qs, 1, u"一組一番"_qs);
    // Left yesterday: not enrolled. Leaving today, 今日転出, is still enrolled.
    add(1, u"1"_qs, 3, u"昨日転出"_qs, {.moveOut = Day.addDays(-1)});
    add(1, u"1"_qs, 4, u"今日転出"_qs, {.moveOut = Day});
    // Arriving tomorrow: not enrolled. Arriving today, 今日転入, is.
    add(1, u"1"_qs, 5, u"明日転入"_qs, {.moveIn = Day.addDays(1)});
    add(1, u"1"_qs, 6, u"今日転入"_qs, {.moveIn = Day});
    add(1, u"2"_qs, 1, u"二組一番"_qs, {.boy = false});
    add(2, u"1"_qs, 1, u"二年一番"_qs);
    add(2, u"特1"_qs, 2, u"特二年"_qs);
    add(5, u"特1"_qs, 1, u"特五年"_qs);
    // No household with this id is created.
    add(4, u"1"_qs, 1, u"保護者なし"_qs, {.household = 987654});
}

void TestPupilSelection::cleanupTestCase()
{
    m_session.reset();
}

void TestPupilSelection::workingTableHoldsPupilsEnrolledOnTheDay()
{
    SelectionTable table;
    // The 6 is the highest grade kept. Order runs by grade, then class code, where "1" sorts
    // before "特1", then number. So 特二年 (grade 2) comes before the grade-4 pupil, and 特五年 (grade 5)
    // comes last.
    table.build(*m_session, 6, Day);
    // Whole school: grade, class (code-point order), number; everyone ticked.
    const QStringList expected{u"一組一番"_qs, u"一組二番"_qs, u"今日転出"_qs, u"今日転入"_qs, u"二組一番"_qs,
                               u"二年一番"_qs, u"特二年"_qs, u"保護者なし"_qs, u"特五年"_qs};
    QCOMPARE(names(table), expected);
    QCOMPARE(tickedNames(table), expected);
    // A junior high school's grades stop at 3.
    table.build(*m_session, 3, Day);
    QVERIFY(!names(table).contains(u"保護者なし"_qs));
    QVERIFY(!names(table).contains(u"特五年"_qs));
}

void TestPupilSelection::pupilWithoutHouseholdIsKeptWithEmptyGuardian()
{
    SelectionTable table;
    table.build(*m_session, 6, Day);
    table.setView(SelectionView::ofGrade(4));
    QCOMPARE(table.viewCount(), 1);
    QCOMPARE(table.value(0, u"MEI"_qs).toString(), u"保護者なし"_qs);
    QVERIFY(table.value(0, u"HOGOSYA"_qs).toString().isEmpty());
    QVERIFY(table.ticked(0));
    // The fields the window neither shows nor prints are read on first use.
    QCOMPARE(table.value(0, u"HOGOSYA_ID"_qs).toInt(), 987654);
    QVERIFY(table.value(0, u"SEI2"_qs).toString().isEmpty());
    table.setView(SelectionView::ofGrade(2));
    // Row 0 of grade 2 is 二年一番, whose household is the default one TestSchool gives.
    QCOMPARE(table.value(0, u"HOGOSYA"_qs).toString(), u"山田 一郎"_qs);
    QCOMPARE(table.value(0, u"SEX"_qs).toBool(), true);
}

void TestPupilSelection::classViewFindsTheClassByName_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("regular class, by number") << u"1年1組"_qs
                                              << QStringList{u"一組一番"_qs, u"一組二番"_qs, u"今日転出"_qs, u"今日転入"_qs};
    QTest::newRow("a quote in the name") << u"1年'2組"_qs << QStringList{u"二組一番"_qs};
    // Within the class, rows go by number, not grade: 特五年 has number 1, 特二年 number 2.
    QTest::newRow("special-support class, any grade") << u"なかよし"_qs << QStringList{u"特五年"_qs, u"特二年"_qs};
    // The quotes are compared as part of the name, which matches no class, so the view is empty.
    QTest::newRow("no such class") << u"1年1組' OR '1'='1"_qs << QStringList{};
}

void TestPupilSelection::classViewFindsTheClassByName()
{
    QFETCH(QString, className);
    QFETCH(QStringList, expected);
    SelectionTable table;
    table.build(*m_session, 6, Day);
    table.setView(selectionQueries::classView(*m_session, className));
    QCOMPARE(names(table), expected);
}

void TestPupilSelection::ticksStayWithPupilsAcrossViews()
{
    SelectionTable table;
    table.build(*m_session, 6, Day);
    table.setView(selectionQueries::classView(*m_session, u"1年'2組"_qs));
    table.setTicked(0, false);
    table.setView(SelectionView::school());
    QVERIFY(!tickedNames(table).contains(u"二組一番"_qs));
    // The untick made in the class view holds in the school view: one fewer ticked row than shown
    // rows.
    QCOMPARE(tickedNames(table).size(), table.viewCount() - 1);

    // 全員を選択解除 in grade 1 leaves grade 2 ticked; 全員を選択 there
    // brings the class-view untick back too.
    table.setView(SelectionView::ofGrade(1));
    // Unticking all touches only the rows of the grade-1 view.
    table.tickAll(false);
    QVERIFY(tickedNames(table).isEmpty());
    table.setView(SelectionView::school());
    // The pupils of grades 2, 4 and 5 keep their ticks, in school order.
    QCOMPARE(tickedNames(table), (QStringList{u"二年一番"_qs, u"特二年"_qs, u"保護者なし"_qs, u"特五年"_qs}));
    table.setView(SelectionView::ofGrade(1));
    table.tickAll(true);
    // All five grade-1 pupils are ticked again, 二組一番 among them.
    QCOMPARE(tickedNames(table).size(), 5);
}

void TestPupilSelection::gradeListIsBoundBySchoolKind()
{
    // The list comes from classes, not pupils. Grade 5 has a pupil in 特1 but no class, so it is
    // absent, and grade 9 is left out. The limit 3 drops grade 4.
    QCOMPARE(selectionQueries::grades(*m_session, 6), (QList<int>{1, 2, 4}));
    QCOMPARE(selectionQueries::grades(*m_session, 3), (QList<int>{1, 2}));
    // Class names in grade order, with the grade-9 class last.
    QCOMPARE(selectionQueries::classNames(*m_session),
             (QStringList{u"1年1組"_qs, u"1年'2組"_qs, u"2年1組"_qs, u"4年1組"_qs, u"なかよし"_qs}));
}

void TestPupilSelection::gridTogglesTheTickColumnOnly()
{
    SelectionModel model;
    model.build(*m_session, 6, Day);
    model.setView(SelectionView::ofGrade(2));
    // Grade 2 holds 二年一番 and 特二年.
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, SelectionModel::SeiColumn)).toString(), u"山田"_qs);
    QVERIFY(!(model.flags(model.index(0, SelectionModel::MeiColumn)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, SelectionModel::MeiColumn), u"x"_qs));
    // Only the tick column accepts a change, through CheckStateRole. The name column is neither
    // editable nor settable.
    QVERIFY(model.setData(model.index(1, SelectionModel::TickColumn), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(model.data(model.index(1, SelectionModel::TickColumn), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // One of the two grade-2 rows is still ticked.
    QCOMPARE(model.table().tickedRows().size(), 1);
}

QTEST_GUILESS_MAIN(TestPupilSelection)
#include "tst_pupil_selection.moc"
