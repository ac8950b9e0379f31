#include "reports/count/CountSummaryReport.h"

#include "reports/count/CountTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/TextItem.h"

namespace pelmora {

namespace {
constexpr int SupportClassGrade = 9;
}

CountSummaryReport::CountSummaryReport(DataSession &session, const SchoolInfo &school, const QDate &referenceDate)
    : m_session(session), m_referenceDate(referenceDate), m_topGrade(school.topGrade())
{
    m_layout.build(page());
    setMaster(&m_classes);
    m_layout.referenceDate->setText(countCells::referenceDateLine(referenceDate));
    m_layout.schoolName->setText(school.name);
    m_layout.totalLabel->setText(countTexts::totalLabel());

    m_classes.dataChanged = [this] { dsMastDataChange(); };
    GridPanel *grid = m_layout.LRGridPanel1;
    grid->beforePrintPanel = [this](const QRectF &rect, PrintStatus &status) {
        LRGridPanel1BeforePrintPanel(rect, status);
    };
    grid->afterPrintPanel = [this] { LRGridPanel1AfterPrintPanel(); };
    m_layout.LRSubPanel1->beforePrint = [this](const QRectF &rect, PrintStatus &status) {
        LRSubPanel1BeforePrint(rect, status);
    };
    m_layout.LRSubPanel1->afterPrint = [this] { LRSubPanel1AfterPrint(); };
    m_layout.LRSubPanel2->beforePrint = [this](const QRectF &rect, PrintStatus &status) {
        LRSubPanel2BeforePrint(rect, status);
    };
    m_layout.LRSubPanel2->afterPrint = [this] { LRSubPanel2AfterPrint(); };
}

void CountSummaryReport::prepare()
{
    m_classesEnded = false;
    m_gradeChanged = false;
    m_totalPending = false;
    m_totalPrinted = false;
    m_currentGrade = 1;
    m_subtotalGrade = 0;
    useRowLayout(RowLayout::Class);
    m_classes.load(m_session, countQueries::classes());
    Report::prepare();
}

bool CountSummaryReport::finished() const
{
    return m_classes.isEmpty() || m_totalPrinted;
}

int CountSummaryReport::classGrade() const
{
    return m_classes.value(QStringLiteral("GAKUNEN")).toInt();
}

EnrolmentCounts CountSummaryReport::count(CountRow row, int grade, const QString &classCode) const
{
    return countQueries::count(m_session, row, grade, classCode, m_topGrade, m_referenceDate);
}

void CountSummaryReport::useRowLayout(RowLayout layout)
{
    SubPanel *subPanel = nullptr;
    if (layout == RowLayout::Subtotal)
        subPanel = m_layout.LRSubPanel1;
    else if (layout == RowLayout::Total)
        subPanel = m_layout.LRSubPanel2;
    m_layout.LRGridPanel1->setActiveSubPanel(subPanel);
}

void CountSummaryReport::dsMastDataChange()
{
    const int grade = classGrade();
    const QString classCode = m_classes.value(QStringLiteral("CLASS")).toString();
    m_layout.grade->setText(grade == SupportClassGrade ? QString() : QString::number(grade));
    m_layout.classCode->setText(classCode);
    m_layout.className->setText(m_classes.value(QStringLiteral("CLASS_NAME")).toString());
    if (grade < SupportClassGrade)
        m_layout.classCells.show(countCells::ordinary(count(CountRow::OrdinaryClass, grade, classCode)));
    else if (grade == SupportClassGrade)
        m_layout.classCells.show(countCells::supportClass(count(CountRow::SupportClass, grade, classCode)));
    else
        m_layout.classCells.show({}); // no counting rule for such a class
}

void CountSummaryReport::LRGridPanel1BeforePrintPanel(const QRectF &, PrintStatus &status)
{
    if (m_classesEnded)
        status = PrintStatus::Skip;
}

void CountSummaryReport::LRGridPanel1AfterPrintPanel()
{
    if (m_classesEnded)
        return;
    m_classes.next();
    m_classesEnded = m_classes.atEnd();
    const int grade = classGrade(); // the last class stays current at the end
    if (grade > m_currentGrade) {
        m_gradeChanged = true;
        m_subtotalGrade = m_currentGrade;
        m_currentGrade = grade;
    }
    if (m_gradeChanged)
        useRowLayout(RowLayout::Subtotal);
    if (m_classesEnded && !m_totalPending) {
        m_totalPending = true;
        m_subtotalGrade = m_currentGrade;
        useRowLayout(grade < SupportClassGrade ? RowLayout::Subtotal : RowLayout::Total);
    }
}

void CountSummaryReport::LRSubPanel1BeforePrint(const QRectF &, PrintStatus &)
{
    m_layout.subtotalLabel->setText(countCells::subtotalLabel(m_subtotalGrade));
    m_layout.subtotalCells.show(countCells::ordinary(count(CountRow::GradeSubtotal, m_subtotalGrade)));
}

void CountSummaryReport::LRSubPanel1AfterPrint()
{
    m_gradeChanged = false;
    useRowLayout(m_totalPending ? RowLayout::Total : RowLayout::Class);
}

void CountSummaryReport::LRSubPanel2BeforePrint(const QRectF &, PrintStatus &)
{
    m_layout.totalCells.show(countCells::total(count(CountRow::Total, 0)));
}

void CountSummaryReport::LRSubPanel2AfterPrint()
{
    useRowLayout(RowLayout::Class);
    m_classesEnded = true;
    m_totalPrinted = true;
}

} // namespace pelmora
