/*
 * Sets up a list page from the struct's fields and records where its grid rows fall on the page.
 * rowRect takes the body to start right under the header at the top margin.
 */
#include "reports/common/ListPage.h"

#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"

namespace pelmora {

void ListPage::build(PageTemplate &page)
{
    PageSetup &setup = page.setup();
    setup.orientation = orientation;
    setup.margins = margins;
    setup.title = title;

    header = page.addLayoutPanel(PanelAlign::Top, headerHeight);
    body = page.addLayoutPanel(PanelAlign::Client);
    grid = body->addGridPanel(QRectF(0, 0, width, rows * rowHeight));
    grid->setRowCount(rows);
    grid->setColCount(1);
    grid->setPrintDirection(PrintDirection::Horizontal);
    grid->borders().bottom = LineStyle::Single; // the closing rule
}

QRectF ListPage::rowRect(int row) const
{
    // With a top margin of 40, a header of 88 and rows 36 high, row 2 starts at 40 + 88 + 72 =
    // 200.
    return QRectF(margins.left(), margins.top() + headerHeight + row * rowHeight, width, rowHeight);
}

} // namespace pelmora
