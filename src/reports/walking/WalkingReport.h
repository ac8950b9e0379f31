#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/MasterDetailDriver.h"
#include "reports/common/PreparedQuery.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/Report.h"
#include "reports/walking/WalkingLayout.h"

#include <QDate>

#include <optional>

namespace pelmora {

class DataSession;

// This year's groups (grades 1 to the top), or as a check for the coming
// year the pupils who will be enrolled then: the new pupils (grade 0) in,
// the top grade out.
enum class WalkingMode { CurrentYear, NextYear };

// The walking groups of each area, one a row (more for a long member list),
// 10 rows a page; every area starts a page, and an area without groups
// prints nothing.
class WalkingReport : public Report
{
public:
    WalkingReport(DataSession &session, const SchoolInfo &school, WalkingMode mode,
                  const QDate &today = QDate::currentDate());

    void prepare() override;

    const WalkingLayout &layout() const { return m_layout; }

private:
    void dsMastDataChange();
    void LRGridPanel1PrintPanel(int col, int row, const QRectF &rect, PrintStatus &status);

    DataSession &m_session;
    WalkingMode m_mode;
    QDate m_today;
    int m_topGrade;
    QueryRecordSource m_areas; // the master records
    QueryRecordSource m_groups;
    std::optional<PreparedQuery> m_groupsQuery;
    std::optional<PreparedQuery> m_membersQuery;
    WalkingLayout m_layout;
    MasterDetailDriver m_driver;
};

} // namespace pelmora
