#pragma once

#include <QColor>
#include <QRectF>

namespace pelmora {

class PageContent;

// A rule's weight: single is one layout pixel, half is a thin rule of half that.
enum class LineStyle { None, Single, Half };

qreal ruleWidth(LineStyle style);

// The four rules around an item, a cell layout or a panel.
struct Borders
{
    LineStyle top = LineStyle::None;
    LineStyle left = LineStyle::None;
    LineStyle right = LineStyle::None;
    LineStyle bottom = LineStyle::None;
    QColor color = Qt::black;

    void setAll(LineStyle style) { top = left = right = bottom = style; }
    // Rules run along the edges of `rect`, centred on them.
    void compose(const QRectF &rect, PageContent &out) const;
};

} // namespace pelmora
