/*
 * Shares a container's area among its panels. Top and bottom panels stack inward from their edges
 * in list order, panels aligned None keep their own rectangle offset by the area's corner, and
 * client panels get what the stacked panels leave.
 */
#include "reports/engine/PanelPlacement.h"

namespace pelmora {

std::vector<QRectF> placePanels(const QRectF &area, const std::vector<PanelGeometry> &panels)
{
    std::vector<QRectF> placed(panels.size());
    qreal top = area.top();
    qreal bottom = area.bottom();
    for (size_t i = 0; i < panels.size(); ++i) {
        const PanelGeometry &panel = panels[i];
        const qreal height = panel.rect.height();
        if (panel.align == PanelAlign::Top) {
            placed[i] = QRectF(area.left(), top, area.width(), height);
            top += height;
        } else if (panel.align == PanelAlign::Bottom) {
            bottom -= height;
            placed[i] = QRectF(area.left(), bottom, area.width(), height);
        } else if (panel.align == PanelAlign::None) {
            placed[i] = panel.rect.translated(area.topLeft());
        }
    }
    // Client panels are placed in a second pass, so they allow for top and bottom panels listed
    // after them. Example: an area 1051 tall with a 100 top and a 50 bottom panel leaves the
    // client 901; when the stacks overrun the area, its height is 0.
    for (size_t i = 0; i < panels.size(); ++i) {
        if (panels[i].align == PanelAlign::Client)
            placed[i] = QRectF(area.left(), top, area.width(), qMax<qreal>(0, bottom - top));
    }
    return placed;
}

} // namespace pelmora
