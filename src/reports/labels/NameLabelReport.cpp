/*
 * Builds one grid of label cells holding a single JustifiedText. MasterDetailDriver repeats that
 * cell for every ticked pupil, and the dataChanged hook rewrites the text from each pupil record.
 * The copy count and start position go to the driver before it is attached to the grid and body.
 */
#include "reports/labels/NameLabelReport.h"

#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/labels/LabelTexts.h"

namespace pelmora {

NameLabelReport::NameLabelReport(const SelectionTable &selection, const LabelSettings &settings)
    : m_settings(settings),
      m_geometry(LabelGeometry::of(settings)),
      m_pupils(selection),
      m_driver(m_master, m_pupils, {.openDetails = [](int) {}})
{
    m_settings.boundStart();
    m_pupils.dataChanged = [this] { m_name->setText(labelText(m_pupils, m_settings.GrSimeiHyouki)); };
    build();
    setMaster(&m_master);
    m_driver.setCopies(m_settings.printmaisuu);
    // The settings count the start column and row from 1, the driver from 0.
    m_driver.setStartCell({m_settings.kaisi_retu - 1, m_settings.kaisi_gyou - 1});
    m_driver.attach(*m_grid, *m_body);
}

void NameLabelReport::build()
{
    PageSetup &setup = page().setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = m_geometry.margins;
    setup.title = labelTexts::Caption;

    m_body = page().addLayoutPanel(PanelAlign::Client);
    m_grid = m_body->addGridPanel(QRectF(0, 0, m_geometry.cell.width() * m_geometry.cols,
                                         m_geometry.cell.height() * m_geometry.rows));
    m_grid->setRowCount(m_geometry.rows);
    m_grid->setColCount(m_geometry.cols);
    m_grid->setPrintDirection(PrintDirection::Horizontal);

    m_name = m_grid->addItem<JustifiedText>(m_geometry.nameBox);
    m_name->setFont(m_settings.font.font());
    m_name->setColor(m_settings.font.qcolor());
    m_name->setAlignment(Qt::AlignVCenter);
    m_name->setMargins(15, 0);
}

void NameLabelReport::prepare()
{
    m_driver.restart();
    Report::prepare();
}

// Picks the reading fields when the notation is Reading, otherwise the name fields. The two parts
// are joined by one ASCII blank, so a pupil with both fields empty still yields a single blank.
QString NameLabelReport::labelText(const RecordSource &pupil, int notation)
{
    const bool reading = notation == LabelSettings::Reading;
    const QString sei = pupil.value(reading ? QStringLiteral("SEI_YOMI") : QStringLiteral("SEI")).toString();
    const QString mei = pupil.value(reading ? QStringLiteral("MEI_YOMI") : QStringLiteral("MEI")).toString();
    return sei + u' ' + mei;
}

} // namespace pelmora
