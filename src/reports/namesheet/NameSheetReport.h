#pragma once

#include "reports/common/MasterDetailDriver.h"
#include "reports/common/PreparedQuery.h"
#include "reports/common/QueryRecordSource.h"
#include "reports/engine/Report.h"
#include "reports/namesheet/NameSheetLayout.h"
#include "reports/namesheet/NameSheetSettings.h"

#include <optional>

namespace pelmora {

class DataSession;

// The class name sheet: for every class (or the one class of the settings)
// its pupils in attendance-number order, one a row, with blank entry
// columns the teacher fills in by hand. Each class starts a page; a class
// longer than the rows goes on over further pages, and a class without
// pupils prints nothing.
class NameSheetReport : public Report
{
public:
    NameSheetReport(DataSession &session, const NameSheetSettings &settings);

    void prepare() override;

    const NameSheetLayout &layout() const { return m_layout; }

private:
    void dsMastDataChange();
    void DSLineDataChange();
    void openClass();

    DataSession &m_session;
    NameSheetSettings m_settings;
    QueryRecordSource m_classes;
    QueryRecordSource m_pupils;
    std::optional<PreparedQuery> m_regularPupilsQuery;
    std::optional<PreparedQuery> m_supportPupilsQuery;
    NameSheetLayout m_layout;
    MasterDetailDriver m_driver;
};

} // namespace pelmora
