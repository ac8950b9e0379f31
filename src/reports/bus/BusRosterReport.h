#pragma once

#include "data/school/SchoolInfo.h"
#include "reports/bus/BusRosterLayout.h"
#include "reports/common/MasterDetailDriver.h"
#include "reports/engine/Report.h"
#include "reports/selection/TickedPupils.h"

namespace pelmora {

class SelectionTable;

// The city bus's passenger roster (乗車人員名簿) of the pupils ticked in the
// selection's current view: 60 a page, numbered on, the school's number
// beside the first of each column and "〃" below it.
class BusRosterReport : public Report
{
public:
    BusRosterReport(const SelectionTable &selection, const SchoolInfo &school);

    void prepare() override;

    const BusRosterLayout &layout() const { return m_layout; }

    // What the telephone column shows on running number `number` (from 1).
    static QString phoneText(int number, const QString &schoolTel);

private:
    void LRGridPanel1PrintPanel(PrintStatus status);

    SchoolInfo m_school;
    SingleRecord m_master;
    TickedPupils m_pupils;
    BusRosterLayout m_layout;
    MasterDetailDriver m_driver;
    int m_rowNumber = 0;
};

} // namespace pelmora
