#pragma once

#include "reports/engine/PanelPlacement.h"

#include <QRectF>

#include <memory>
#include <vector>

namespace pelmora {

class GridPanel;
class LayoutPanel;
class PageContent;
class PagePanel;

// The panels of a page or of a layout panel, printed in the order added.
class PanelList
{
public:
    // Top and bottom panels take `height`; a client panel takes the rest.
    LayoutPanel *addLayoutPanel(PanelAlign align, qreal height = 0);
    GridPanel *addGridPanel(PanelAlign align, qreal height = 0);
    GridPanel *addGridPanel(const QRectF &rect);

    const std::vector<std::unique_ptr<PagePanel>> &panels() const { return m_panels; }

protected:
    PanelList();
    ~PanelList();

    void composePanels(PageContent &out, const QRectF &area, bool bordersOnly);

private:
    template <typename Panel>
    Panel *add(std::unique_ptr<Panel> panel);

    std::vector<std::unique_ptr<PagePanel>> m_panels;
};

} // namespace pelmora
