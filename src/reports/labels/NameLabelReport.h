#pragma once

#include "reports/common/MasterDetailDriver.h"
#include "reports/engine/Report.h"
#include "reports/labels/LabelGeometry.h"
#include "reports/selection/LabelSettings.h"
#include "reports/selection/TickedPupils.h"

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class SelectionTable;

// Name labels of the pupils ticked in the selection's current view on an
// A4 label sheet: row by row, each pupil on `printmaisuu` labels in a row,
// the first sheet from the start position on (a partly used sheet fed
// again), no rules.
class NameLabelReport : public Report
{
public:
    NameLabelReport(const SelectionTable &selection, const LabelSettings &settings);

    void prepare() override;

    const LabelGeometry &geometry() const { return m_geometry; }
    const LabelSettings &settings() const { return m_settings; }

    // The label's text in the notation: the name, or its reading.
    static QString labelText(const RecordSource &pupil, int notation);

private:
    void build();

    LabelSettings m_settings;
    LabelGeometry m_geometry;
    SingleRecord m_master;
    TickedPupils m_pupils;
    MasterDetailDriver m_driver;
    LayoutPanel *m_body = nullptr;
    GridPanel *m_grid = nullptr;
    JustifiedText *m_name = nullptr;
};

} // namespace pelmora
