#pragma once

#include "reports/engine/PagePanel.h"
#include "reports/engine/PanelEvents.h"
#include "reports/engine/PanelList.h"

namespace pelmora {

// A block of the page holding items and further panels. Per page: the
// before-event, the items, the inner panels, the frame, the after-event.
class LayoutPanel : public PagePanel, public PanelList
{
public:
    LayoutPanel(PanelAlign align, const QRectF &rect) : PagePanel(align, rect) {}

    BeforePrintEvent beforePrint;
    AfterPrintEvent afterPrint;

    void compose(PageContent &out, const QRectF &rect, bool bordersOnly) override;
};

} // namespace pelmora
