#pragma once

#include <QRectF>

#include <vector>

namespace pelmora {

enum class PanelAlign {
    None,   // at its own rectangle, relative to the container
    Top,    // full width, stacked down from the top, its own height
    Bottom, // full width, stacked up from the bottom, its own height
    Client, // what the top and bottom panels leave over
};

struct PanelGeometry
{
    PanelAlign align = PanelAlign::None;
    QRectF rect;
};

// Where each panel goes inside `area`, in the order given.
std::vector<QRectF> placePanels(const QRectF &area, const std::vector<PanelGeometry> &panels);

} // namespace pelmora
