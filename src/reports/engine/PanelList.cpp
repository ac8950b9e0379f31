/*
 * Owns the panels of a page or of a layout panel and composes them. Disabled panels are left out
 * before placing, so they take no room. The others are placed by placePanels and composed in the
 * order they were added.
 */
#include "reports/engine/PanelList.h"

#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"

namespace pelmora {

namespace {
QRectF heightOnly(qreal height)
{
    // The zero origin and width matter only for a panel aligned None; top, bottom and client
    // panels take their width and place from the container.
    return QRectF(0, 0, 0, height);
}
} // namespace

PanelList::PanelList() = default;
PanelList::~PanelList() = default;

template <typename Panel>
Panel *PanelList::add(std::unique_ptr<Panel> panel)
{
    Panel *added = panel.get();
    m_panels.push_back(std::move(panel));
    return added;
}

LayoutPanel *PanelList::addLayoutPanel(PanelAlign align, qreal height)
{
    return add(std::make_unique<LayoutPanel>(align, heightOnly(height)));
}

GridPanel *PanelList::addGridPanel(PanelAlign align, qreal height)
{
    return add(std::make_unique<GridPanel>(align, heightOnly(height)));
}

GridPanel *PanelList::addGridPanel(const QRectF &rect)
{
    return add(std::make_unique<GridPanel>(PanelAlign::None, rect));
}

void PanelList::composePanels(PageContent &out, const QRectF &area, bool bordersOnly)
{
    std::vector<PagePanel *> enabled;
    std::vector<PanelGeometry> geometries;
    for (const auto &panel : m_panels) {
        if (panel->isEnabled()) {
            enabled.push_back(panel.get());
            geometries.push_back(panel->placement());
        }
    }
    const std::vector<QRectF> rects = placePanels(area, geometries);
    // rects[i] belongs to enabled[i], because placePanels returns one rectangle for each geometry,
    // in the same order.
    for (size_t i = 0; i < enabled.size(); ++i)
        enabled[i]->compose(out, rects[i], bordersOnly);
}

} // namespace pelmora
