#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/club/ClubListLayout.h"
#include "reports/common/MasterDetailDriver.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/Report.h"

#include <QDate>

namespace pelmora {

class DataSession;

// The member list of one club: its members enrolled on `today`, 50 a page
// in two columns of 25 filled column by column. A club without members
// has nothing to print.
class ClubListReport : public Report
{
public:
    ClubListReport(DataSession &session, const SchoolInfo &school, int clubId,
                   const QDate &today = QDate::currentDate());

    void prepare() override;

private:
    void DSLineDataChange();

    DataSession &m_session;
    QString m_schoolKind;
    int m_clubId;
    QDate m_today;
    QueryRecordSource m_club;
    QueryRecordSource m_members;
    ClubListLayout m_layout;
    MasterDetailDriver m_driver;
};

} // namespace pelmora
