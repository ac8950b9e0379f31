#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/count/CountLayout.h"
#include "reports/count/CountQueries.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/Report.h"

#include <QDate>

#include <optional>

namespace pelmora {

class DataSession;

// The enrolment count summary on a reference date: a row per class, a
// subtotal row after each grade's classes, the special-support classes
// (grade 9), then the school's total with the note under it.
//
// The classes drive the rows, but the report is finished only once the
// total row is printed: when the class rows end at the foot of a page, the
// subtotal and total rows go on a further page.
class CountSummaryReport : public Report
{
public:
    CountSummaryReport(DataSession &session, const SchoolInfo &school, const QDate &referenceDate);

    // Reads the classes again; the rows start over from the first class.
    void prepare() override;
    bool finished() const override;

    const CountLayout &layout() const { return m_layout; }
    QDate referenceDate() const { return m_referenceDate; }
    int topGrade() const { return m_topGrade; }

private:
    enum class RowLayout { Class, Subtotal, Total };

    void dsMastDataChange();
    void LRGridPanel1BeforePrintPanel(const QRectF &rect, PrintStatus &status);
    void LRGridPanel1AfterPrintPanel();
    void LRSubPanel1BeforePrint(const QRectF &rect, PrintStatus &status);
    void LRSubPanel1AfterPrint();
    void LRSubPanel2BeforePrint(const QRectF &rect, PrintStatus &status);
    void LRSubPanel2AfterPrint();

    void useRowLayout(RowLayout layout);

    DataSession &m_session;
    QDate m_referenceDate;
    int m_topGrade;
    QueryRecordSource m_classes; // the master records
    CountLayout m_layout;

    // Per run. Once the classes are at their end, the rows still due are
    // the last grade's subtotal (an ordinary grade's) and the total.
    std::optional<CountStatements> m_counts;
    int m_currentGrade = 0;
    int m_subtotalGrade = 0;
    bool m_totalPrinted = false;
};

} // namespace pelmora
