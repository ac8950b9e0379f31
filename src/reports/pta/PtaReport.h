#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/Report.h"
#include "reports/pta/PtaLayout.h"

#include <QDate>

namespace pelmora {

class DataSession;

// The PTA officers of the year: the enrolled pupils whose household holds
// a role (the pupil's YAKUIN_ID), by role in the order of the roles, within
// a role by grade, class and attendance number. A role's name stands on its
// first row and again at the top of a page.
class PtaReport : public Report
{
public:
    PtaReport(DataSession &session, const SchoolInfo &school, const QDate &today = QDate::currentDate());

    void prepare() override;

    static QString officersSql(int topGrade);

private:
    void dsMastDataChange();

    DataSession &m_session;
    QDate m_today;
    int m_topGrade;
    QueryRecordSource m_officers; // the master records
    PtaLayout m_layout;
    QVariant m_lastRole;
    bool m_pageStart = true;
};

} // namespace pelmora
