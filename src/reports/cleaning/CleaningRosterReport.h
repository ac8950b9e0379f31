#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/cleaning/CleaningLayout.h"
#include "reports/common/MasterDetailDriver.h"
#include "reports/common/PreparedQuery.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/Report.h"

#include <QDate>

#include <optional>

namespace pelmora {

class DataSession;

// The cleaning group roster: a sheet per group with its members enrolled
// on `today`, 15 a page, highest grade first; a group without members
// prints nothing.
class CleaningRosterReport : public Report
{
public:
    CleaningRosterReport(DataSession &session, const SchoolInfo &school, const QDate &today = QDate::currentDate());

    void prepare() override;

    // The grade and class of a member as the roster prints them: "3 の 2",
    // a code that is not a number as it is stored.
    static QString gradeClassText(const QVariant &grade, const QVariant &classCode);

private:
    void dsMastDataChange();
    void DSLineDataChange();
    void openMembers();

    DataSession &m_session;
    QString m_schoolKind;
    QDate m_today;
    QueryRecordSource m_groups;
    QueryRecordSource m_members;
    std::optional<PreparedQuery> m_membersQuery;
    CleaningLayout m_layout;
    MasterDetailDriver m_driver;
};

} // namespace pelmora
