#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/completion/CompletionLayout.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/Report.h"

#include <QDate>

namespace pelmora {

class DataSession;

// The notice to the board (全課程修了者通知書), or the school's own graduate
// register (卒業生台帳) with rows of double height.
enum class CompletionForm { Notice, Register };

// The current pupils of the top grade with their diploma numbers, class by
// class in attendance order; after the last pupil the page's remaining rows
// print ruled and empty. A school whose kind is neither 小学校 nor 中学校 has
// no top grade here, and the form lists nobody.
class CompletionReport : public Report
{
public:
    // `today` gives the title's school year: the one that ends in March.
    CompletionReport(DataSession &session, const SchoolInfo &school, CompletionForm form,
                     const QDate &today = QDate::currentDate());

    void prepare() override;

    const CompletionLayout &layout() const { return m_layout; }

    // "令和 7 年度　全課程修了者通知書" for a day of 令和 8.
    static QString title(CompletionForm form, const QDate &today);

private:
    void dsMastDataChange();

    DataSession &m_session;
    CompletionForm m_form;
    int m_topGrade;
    QueryRecordSource m_pupils; // the master records
    CompletionLayout m_layout;
};

} // namespace pelmora
