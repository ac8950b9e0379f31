#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/common/MasterDetailDriver.h"
#include "reports/common/PreparedQuery.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/district/DistrictLayout.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/Report.h"

#include <QDate>

#include <optional>

namespace pelmora {

class DataSession;

// 地区名簿（住所・電話）, or 地区名簿（登校班） with the walking group in place
// of the address and the telephone.
enum class DistrictVariant { Address, WalkingGroup };

// The households of each district, one a row through their eldest pupil,
// 40 a page; every district starts a page, and a district without
// households prints nothing.
class DistrictReport : public Report
{
public:
    // `today` gives the school year and the pupils enrolled.
    DistrictReport(DataSession &session, const SchoolInfo &school, DistrictVariant variant,
                   const QDate &today = QDate::currentDate());

    void prepare() override;

    const DistrictLayout &layout() const { return m_layout; }

private:
    void dsMastDataChange();
    void LRGridPanel1PrintPanel(int col, int row, const QRectF &rect, PrintStatus &status);

    DataSession &m_session;
    DistrictVariant m_variant;
    QDate m_today;
    int m_topGrade;
    QueryRecordSource m_districts; // the master records
    QueryRecordSource m_households;
    std::optional<PreparedQuery> m_householdsQuery;
    DistrictLayout m_layout;
    MasterDetailDriver m_driver;
    int m_rowNumber = 0;
};

} // namespace pelmora
