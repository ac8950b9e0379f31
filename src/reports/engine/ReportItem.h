#pragma once

#include "reports/engine/Borders.h"

#include <QRectF>

namespace pelmora {

class PageContent;

// Something placed on a panel or in a cell layout, at a rectangle relative to
// its container, in layout units.
class ReportItem
{
public:
    virtual ~ReportItem() = default;

    QRectF geometry() const { return m_geometry; }
    void setGeometry(const QRectF &geometry) { m_geometry = geometry; }
    void setHeight(qreal height) { m_geometry.setHeight(height); }
    void setWidth(qreal width) { m_geometry.setWidth(width); }

    // An item that takes the whole height of a cell (its rules, a running
    // text) grows with a cell that takes more than one row of its grid.
    bool growsWithCell() const { return m_growsWithCell; }
    void setGrowsWithCell(bool grows) { m_growsWithCell = grows; }
    // The height the item's contents need at its width; an item without
    // running text needs its own height.
    virtual qreal neededHeight() const { return m_geometry.height(); }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    Borders &borders() { return m_borders; }
    const Borders &borders() const { return m_borders; }
    void setLineTop(LineStyle style) { m_borders.top = style; }
    void setLineLeft(LineStyle style) { m_borders.left = style; }
    void setLineRight(LineStyle style) { m_borders.right = style; }
    void setLineBottom(LineStyle style) { m_borders.bottom = style; }
    void setLines(LineStyle style) { m_borders.setAll(style); }

    // Adds the item to a page; `origin` is the container's top-left corner.
    // With `bordersOnly` the item's contents stay out and its rules go in.
    // `grown` is how much taller than its row the cell is.
    void compose(PageContent &out, QPointF origin, bool bordersOnly, qreal grown = 0) const;

protected:
    virtual void composeContent(PageContent &out, const QRectF &rect) const = 0;
    virtual void composeFrame(PageContent &out, const QRectF &rect) const;

private:
    QRectF m_geometry;
    bool m_visible = true;
    bool m_growsWithCell = false;
    Borders m_borders;
};

} // namespace pelmora
