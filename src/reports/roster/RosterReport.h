#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/MasterDetailDriver.h"
#include "reports/common/PreparedQuery.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/Report.h"
#include "reports/roster/RosterLayout.h"

#include <QDate>

#include <optional>

namespace pelmora {

class DataSession;

// The whole school's class roster: for every class the boys' pages, then
// the girls' pages, 24 pupils a page. The classes drive the pages; a class
// without pupils prints nothing, and each half starts on a new page.
class RosterReport : public Report
{
public:
    // `today` gives the school year of the heading.
    RosterReport(DataSession &session, const SchoolInfo &school, const QDate &today = QDate::currentDate());

    // Reads the classes again and starts from the first one, boys first.
    void prepare() override;

    const RosterLayout &layout() const { return m_layout; }

private:
    // The two parts of a class's details.
    static constexpr int BoysHalf = 0;

    void dsMastDataChange();
    void DSLineDataChange();
    void LRLayoutPanel1BeforePrint(const QRectF &rect, PrintStatus &status);

    void openHalf(int half);
    bool boys() const;

    DataSession &m_session;
    QueryRecordSource m_classes;  // the master records
    QueryRecordSource m_pupils;
    // Prepared once a run: one half of a regular or of a special-support
    // class.
    std::optional<PreparedQuery> m_regularPupilsQuery;
    std::optional<PreparedQuery> m_supportPupilsQuery;
    RosterLayout m_layout;
    MasterDetailDriver m_driver;
};

} // namespace pelmora
