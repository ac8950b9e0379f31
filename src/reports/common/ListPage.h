#pragma once

#include "reports/common/LayoutCells.h"
#include "reports/engine/PageSetup.h"

#include <QMarginsF>
#include <QRectF>
#include <QString>

namespace pelmora {

class GridPanel;
class LayoutPanel;
class PageTemplate;

// The page of a list: a header panel over a body panel whose grid holds
// one record a row, one column wide, with a closing rule under it.
struct ListPage
{
    PageOrientation orientation = PageOrientation::Portrait;
    QMarginsF margins;
    QString title;          // the job name
    qreal headerHeight = 0;
    qreal width = 0;        // of the grid
    int rows = 0;
    qreal rowHeight = 0;

    LayoutPanel *header = nullptr;
    LayoutPanel *body = nullptr;
    GridPanel *grid = nullptr;

    // Sets the page up and adds the panels and the grid to `page`.
    void build(PageTemplate &page);
    // Where grid row `row` (from 0) lies on the page.
    QRectF rowRect(int row) const;
};

} // namespace pelmora
