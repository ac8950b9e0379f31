// The two forms printed from the pupil selection: the bus passenger roster
// (column by column, 60 a page, the school's number at the top of each
// column) and the name labels (start position on the first sheet only,
// several labels per pupil, the reading notation, the sheet's geometry).
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/bus/BusRosterLayout.h"
#include "reports/bus/BusRosterReport.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/labels/LabelGeometry.h"
#include "reports/labels/NameLabelReport.h"
#include "reports/selection/SelectionTable.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// The 50-page cap ends the loop if a report never finishes.
std::vector<PageContent> layoutAll(Report &report)
{
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    while (!document.finished() && pages.size() < 50)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

// Cells abut: cell (row, col) starts at the top-left margin plus whole multiples of the cell size.
QRectF labelRect(const LabelGeometry &g, int row, int col)
{
    return QRectF(g.margins.left() + col * g.cell.width(), g.margins.top() + row * g.cell.height(), g.cell.width(),
                  g.cell.height());
}

} // namespace

class TestSelectionReports : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void busRosterFillsColumnsAndRunsOnToASecondPage();
    void labelsStartAtTheGivenCellWithCopiesInARow();
    void laterSheetsStartAtTheFirstCell();
    void readingNotationKeepsAHalfWidthBlank();
    void nothingTickedGivesNoPage();
    void geometryFollowsTheSettings_data();
    void geometryFollowsTheSettings();

private:
    SelectionTable grade(int grade);

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    SchoolInfo m_school;
};

void TestSelectionReports::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("selection-reports"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();
    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"), QStringLiteral("千代田小学校"), {{u"TEL"_qs, u"03-1234-5678"_qs}});
    school.classRoom(1, u"1"_qs).classRoom(2, u"1"_qs);
    // 61 boys are one more than the 60 a page holds, so the roster runs onto a second page.
    school.pupils(1, u"1"_qs, 61, true);
    school.pupils(2, u"1"_qs, 3, false);
    // A pupil whose household record is gone prints like any other.
    school.pupil({.household = 987654, .grade = 2, .bangou = 4, .boy = false, .mei = u"四番"_qs});
    m_school = SchoolInfo::read(*m_session);
}

void TestSelectionReports::cleanupTestCase()
{
    m_session.reset();
}

SelectionTable TestSelectionReports::grade(int grade)
{
    SelectionTable table;
    // The whole school up to grade 6 is built, then the view is narrowed to one grade; the reports
    // print the ticked rows of that view.
    table.build(*m_session, 6);
    table.setView(SelectionView::ofGrade(grade));
    return table;
}

void TestSelectionReports::busRosterFillsColumnsAndRunsOnToASecondPage()
{
    BusRosterReport report(grade(1), m_school);
    const std::vector<PageContent> pages = layoutAll(report);
    QCOMPARE(int(pages.size()), 2);
    const auto cell = [&](int page, int col, int row) {
        return textIn(pages[size_t(page)], BusRosterLayout::cellRect(col, row));
    };
    // Down the left column, then the right; the whole number at the top of each.
    QCOMPARE(cell(0, 0, 0), u"1山田男103-1234-5678"_qs);
    QCOMPARE(cell(0, 0, 1), u"2山田男2〃"_qs);
    QCOMPARE(cell(0, 0, 29), u"30山田男30〃"_qs);
    QCOMPARE(cell(0, 1, 0), u"31山田男3103-1234-5678"_qs);
    QCOMPARE(cell(0, 1, 29), u"60山田男60〃"_qs);
    // The 61st pupil opens page 2 in its first cell.
    QCOMPARE(cell(1, 0, 0), u"61山田男6103-1234-5678"_qs);
    // The rest of the last page: ruled rows, empty.
    QVERIFY(cell(1, 0, 1).isEmpty());
    QVERIFY(cell(1, 1, 29).isEmpty());
    QVERIFY(hasRulesIn(pages[1], BusRosterLayout::cellRect(1, 29)));

    const QString header = textIn(pages[0], QRectF(BusRosterLayout::MarginLeft, BusRosterLayout::MarginTop,
                                                   BusRosterLayout::Width, BusRosterLayout::HeaderHeight));
    for (const QString &part : {u"乗車人員名簿"_qs, u"団体名千代田小学校乗車人員名"_qs, u"学校教育課"_qs,
                                u"引率者職氏名携帯電話番号校長（教頭）名携帯電話番号"_qs, u"学校の電話番号03-1234-5678"_qs,
                                u"番号氏名電話番号番号氏名電話番号"_qs})
        QVERIFY2(header.contains(part), qPrintable(part + u" in "_qs + header));
}

void TestSelectionReports::labelsStartAtTheGivenCellWithCopiesInARow()
{
    LabelSettings settings;
    // Row 2, column 3, counted from 1, is cell index 4 × 1 + 2 = 6 on the default 4-column sheet.
    // Four pupils × 3 copies fill cells 6 to 17, so the last copy lands at row 4, column 1.
    settings.printmaisuu = 3;
    settings.kaisi_gyou = 2;
    settings.kaisi_retu = 3;
    NameLabelReport report(grade(2), settings);
    const std::vector<PageContent> pages = layoutAll(report);
    QCOMPARE(int(pages.size()), 1);
    const LabelGeometry &g = report.geometry();
    const auto label = [&](int row, int col) { return textIn(pages[0], labelRect(g, row, col)); };
    for (int col = 0; col < 4; ++col)
        QVERIFY(label(0, col).isEmpty());
    QVERIFY(label(1, 0).isEmpty() && label(1, 1).isEmpty());
    QCOMPARE(label(1, 2), u"山田女1"_qs);
    QCOMPARE(label(1, 3), u"山田女1"_qs);
    QCOMPARE(label(2, 0), u"山田女1"_qs);
    QCOMPARE(label(2, 1), u"山田女2"_qs);
    // The pupil without a household, three times, ends the sheet's names.
    QCOMPARE(label(3, 3), u"山田四番"_qs);
    QCOMPARE(label(4, 1), u"山田四番"_qs);
    // Cell 18 is past the twelfth label, so it stays empty.
    QVERIFY(label(4, 2).isEmpty());
    // Labels carry no rules.
    QVERIFY(pages[0].opsOf<LineOp>().empty());
}

void TestSelectionReports::laterSheetsStartAtTheFirstCell()
{
    LabelSettings settings;
    // On a 2 × 2 sheet, start (2, 2) leaves one cell on the first sheet. The next sheet starts at
    // cell 0, and the remaining three pupils take cells 0 to 2.
    settings.Gyousuu = 2;
    settings.Retusuu = 2;
    settings.kaisi_gyou = 2;
    settings.kaisi_retu = 2;
    NameLabelReport report(grade(2), settings);
    const std::vector<PageContent> pages = layoutAll(report);
    QCOMPARE(int(pages.size()), 2);
    const LabelGeometry &g = report.geometry();
    QVERIFY(textIn(pages[0], labelRect(g, 0, 0)).isEmpty());
    QCOMPARE(textIn(pages[0], labelRect(g, 1, 1)), u"山田女1"_qs);
    QCOMPARE(textIn(pages[1], labelRect(g, 0, 0)), u"山田女2"_qs);
    QCOMPARE(textIn(pages[1], labelRect(g, 1, 0)), u"山田四番"_qs);
}

void TestSelectionReports::readingNotationKeepsAHalfWidthBlank()
{
    SelectionTable table = grade(2);
    TickedPupils pupils(table);
    pupils.first();
    // Reading notation is SEI_YOMI, one half-width blank, then MEI_YOMI.
    QCOMPARE(NameLabelReport::labelText(pupils, LabelSettings::Reading),
             pupils.value(u"SEI_YOMI"_qs).toString() + u' ' + pupils.value(u"MEI_YOMI"_qs).toString());
    QVERIFY(pupils.value(u"SEI_YOMI"_qs).toString().startsWith(u"やまだ"_qs));

    LabelSettings settings;
    settings.GrSimeiHyouki = LabelSettings::Reading;
    NameLabelReport report(table, settings);
    const std::vector<PageContent> pages = layoutAll(report);
    QVERIFY(textIn(pages.at(0), labelRect(report.geometry(), 0, 0)).startsWith(u"やまだ"_qs));
}

void TestSelectionReports::nothingTickedGivesNoPage()
{
    SelectionTable table = grade(2);
    // With no ticked row, both reports finish without laying out a page.
    table.tickAll(false);
    BusRosterReport bus(table, m_school);
    QVERIFY(layoutAll(bus).empty());
    NameLabelReport labels(table, LabelSettings{});
    QVERIFY(layoutAll(labels).empty());
}

void TestSelectionReports::geometryFollowsTheSettings_data()
{
    QTest::addColumn<double>("top");
    QTest::addColumn<double>("gap");
    QTest::addColumn<QMarginsF>("margins");
    QTest::addColumn<QRectF>("nameBox");
    // The default sheet: 21 × 4 labels.
    QTest::newRow("defaults") << 16.1 << 1.6 << QMarginsF(14, 58, 14, 57) << QRectF(9, 3, 173, 42);
    // 1 mm less half of a 4 mm gap is no margin: the template's 36 px stays.
    QTest::newRow("1 mm top, 4 mm gap") << 1.0 << 4.0 << QMarginsF(14, 36, 14, 53) << QRectF(9, 8, 173, 34);
}

void TestSelectionReports::geometryFollowsTheSettings()
{
    QFETCH(double, top);
    QFETCH(double, gap);
    QFETCH(QMarginsF, margins);
    QFETCH(QRectF, nameBox);
    LabelSettings settings;
    settings.Yohaku_Top = top;
    settings.Kankaku_Tate = gap;
    const LabelGeometry g = LabelGeometry::of(settings);
    QCOMPARE(g.margins, margins);
    QCOMPARE(g.nameBox, nameBox);
    // Integer division: (794 − 28) / 4 = 191.
    QCOMPARE(g.cell.width(), qreal((794 - 28) / 4));
    // The height left between the margins is cut to an integer, then divided by 21 in integers.
    // For the defaults, 1123 − 58 − 57 = 1008, and 1008 / 21 = 48. For the second row, 1123 − 36 −
    // 53 = 1034, giving 49.
    QCOMPARE(g.cell.height(), qreal(int(1123 - margins.top() - margins.bottom()) / 21));
}

QTEST_MAIN(TestSelectionReports)
#include "tst_selection_reports.moc"
