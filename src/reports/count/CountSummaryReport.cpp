/*
 * Prints the enrolment summary as a sequence of grid rows driven by the class records: a class row
 * per record, a subtotal row when the grade changes, and a total row at the end. The grid's active
 * sub-panel decides which kind of row prints next. The after-print callbacks advance the class
 * cursor and switch that sub-panel, and the before-print callbacks fill the cells with counts from
 * CountStatements. prepare() has to run before printing, because it creates m_counts and loads the
 * classes.
 */
#include "reports/count/CountSummaryReport.h"

#include "reports/common/ClassList.h"
#include "reports/count/CountTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/TextItem.h"

namespace pelmora {

using classList::SupportClassGrade;

CountSummaryReport::CountSummaryReport(DataSession &session, const SchoolInfo &school, const QDate &referenceDate)
    : m_session(session), m_referenceDate(referenceDate), m_topGrade(school.topGrade())
{
    // The layout items must exist before the lines below set their texts and hook their callbacks.
    m_layout.build(page());
    setMaster(&m_classes);
    m_layout.referenceDate->setText(countCells::referenceDateLine(referenceDate));
    m_layout.schoolName->setText(school.name);
    m_layout.totalLabel->setText(countTexts::TotalLabel);

    // Fires when the master cursor moves, so the class row is filled before it prints.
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
    m_totalPrinted = false;
    m_subtotalGrade = 0;
    useRowLayout(RowLayout::Class);
    // emplace replaces the statements from any earlier run.
    m_counts.emplace(m_session, m_topGrade, m_referenceDate);
    m_classes.load(m_session, classList::sql());
    Report::prepare();
    // The first grade of the school, not grade 1: its subtotal comes first.
    m_currentGrade = classList::grade(m_classes);
}

bool CountSummaryReport::finished() const
{
    // An empty class list finishes at once; otherwise the report ends only after the total row has
    // printed, even if that row needs a further page.
    return m_classes.isEmpty() || m_totalPrinted;
}

void CountSummaryReport::useRowLayout(RowLayout layout)
{
    // A null sub-panel makes the grid print the plain class row.
    SubPanel *subPanel = nullptr;
    if (layout == RowLayout::Subtotal)
        subPanel = m_layout.LRSubPanel1;
    else if (layout == RowLayout::Total)
        subPanel = m_layout.LRSubPanel2;
    m_layout.LRGridPanel1->setActiveSubPanel(subPanel);
}

void CountSummaryReport::dsMastDataChange()
{
    const int grade = classList::grade(m_classes);
    const QString classCode = m_classes.value(QStringLiteral("CLASS")).toString();
    // Classes of SupportClassGrade print with a blank grade cell.
    m_layout.grade->setText(grade == SupportClassGrade ? QString() : QString::number(grade));
    m_layout.classCode->setText(classCode);
    m_layout.className->setText(m_classes.value(QStringLiteral("CLASS_NAME")).toString());
    // Grades below SupportClassGrade are ordinary classes and are counted with OrdinaryClass, for
    // example grade 3 with that row's class code.
    if (grade < SupportClassGrade)
        m_layout.classCells.show(countCells::ordinary(m_counts->count(CountRow::OrdinaryClass, grade, classCode)));
    else if (grade == SupportClassGrade)
        m_layout.classCells.show(countCells::supportClass(m_counts->count(CountRow::SupportClass, grade, classCode)));
    else
        m_layout.classCells.show({}); // no counting rule for such a class
}

void CountSummaryReport::LRGridPanel1BeforePrintPanel(const QRectF &, PrintStatus &status)
{
    // Once the classes are exhausted, no further class row prints.
    if (m_classes.atEnd())
        status = PrintStatus::Skip;
}

void CountSummaryReport::LRGridPanel1AfterPrintPanel()
{
    if (m_classes.atEnd())
        return;
    m_classes.next();
    const int grade = classList::grade(m_classes); // the last class stays current at the end
    // For classes of grades 1, 1, 2: after the second grade-1 row, next() lands on grade 2, so
    // m_subtotalGrade becomes 1 and m_currentGrade becomes 2, and the grade-1 subtotal prints
    // before the grade-2 row.
    if (grade > m_currentGrade) {
        m_subtotalGrade = m_currentGrade;
        m_currentGrade = grade;
        useRowLayout(RowLayout::Subtotal);
    }
    // At the end, the last grade's subtotal is still due if it was an ordinary grade; if the last
    // classes were support classes, the total comes next.
    if (m_classes.atEnd()) {
        m_subtotalGrade = m_currentGrade;
        useRowLayout(grade < SupportClassGrade ? RowLayout::Subtotal : RowLayout::Total);
    }
}

void CountSummaryReport::LRSubPanel1BeforePrint(const QRectF &, PrintStatus &)
{
    m_layout.subtotalLabel->setText(countCells::subtotalLabel(m_subtotalGrade));
    // m_subtotalGrade was set by the grid callback before this sub-panel was chosen.
    m_layout.subtotalCells.show(countCells::ordinary(m_counts->count(CountRow::GradeSubtotal, m_subtotalGrade)));
}

void CountSummaryReport::LRSubPanel1AfterPrint()
{
    // After a subtotal, the total follows if the classes have ended; otherwise class rows resume.
    useRowLayout(m_classes.atEnd() ? RowLayout::Total : RowLayout::Class);
}

void CountSummaryReport::LRSubPanel2BeforePrint(const QRectF &, PrintStatus &)
{
    // The grade argument is unused, because the Total row binds no :NEN.
    m_layout.totalCells.show(countCells::total(m_counts->count(CountRow::Total, 0)));
}

void CountSummaryReport::LRSubPanel2AfterPrint()
{
    useRowLayout(RowLayout::Class);
    // Setting m_totalPrinted makes finished() true.
    m_totalPrinted = true;
}

} // namespace pelmora
