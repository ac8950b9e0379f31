#pragma once

#include <QPoint>
#include <QSize>

#include <vector>

namespace pelmora {

// Where pages go on one preview view at `zoom` per cent (0 means full size):
// left to right while a page still fits the row, then a row further down
// while it still fits the view. On A4 portrait that is 1 page at 80 %,
// 4 at 50 % and 16 at 25 %.
std::vector<QPoint> previewSlots(const QSize &viewSize, int zoom);

} // namespace pelmora
