#pragma once

#include <QRectF>

#include <functional>

namespace pelmora {

// What a before-event decides for its panel or grid cell.
enum class PrintStatus {
    Print = 0,       // everything
    BordersOnly = 1, // the rules without the contents; the after-event still runs
    Skip = 2,        // nothing, and no after-event
};

// Events get the rectangle on the page, in layout units.
using BeforePrintEvent = std::function<void(const QRectF &rect, PrintStatus &status)>;
using AfterPrintEvent = std::function<void()>;
// A grid cell about to be printed: its column and row, counted from 0.
using PrintPanelEvent = std::function<void(int col, int row, const QRectF &rect, PrintStatus &status)>;

} // namespace pelmora
