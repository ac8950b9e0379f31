#pragma once

#include "reports/engine/ItemContainer.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextItem.h"

#include <QRectF>

namespace pelmora {

// A column of a list's table: its left edge and width, shared by the
// heading and the cells of a row.
struct LayoutColumn
{
    qreal left;
    qreal width;
    QRectF rect(qreal top, qreal height) const { return QRectF(left, top, width, height); }
};

// How a text cell of a form looks: font, alignment and side margins. A
// cell that shows a field's value narrows its font to fit the longest
// value the field holds rather than cut it.
struct CellStyle
{
    int pixelSize = 12;
    Qt::Alignment alignment = Qt::AlignCenter;
    qreal hMargin = 0;
    qreal vMargin = 0;
    QString family = kMinchoFamily;
    bool narrowToFit = false;
    int shrinkLimit = 0; // a wrapped text too long for the cell shrinks to this size (TextItem::setShrinkLimit)
};

// Adds a text cell (a TextItem or one of its kinds) with its style and
// fixed text; the rules are set by the caller.
template <typename Item = TextItem>
Item *addCell(ItemContainer &container, const QRectF &rect, const CellStyle &style, const QString &text = {})
{
    Item *item = container.addItem<Item>(rect);
    item->setFont(reportFont(style.pixelSize, style.family));
    item->setAlignment(style.alignment);
    item->setMargins(style.hMargin, style.vMargin);
    item->setNarrowToFit(style.narrowToFit);
    item->setShrinkLimit(style.shrinkLimit);
    item->setText(text);
    return item;
}

// Sets the four rules of an item at once, in the order top, left, right, bottom.
inline void setRules(ReportItem *item, LineStyle top, LineStyle left, LineStyle right, LineStyle bottom)
{
    item->setLineTop(top);
    item->setLineLeft(left);
    item->setLineRight(right);
    item->setLineBottom(bottom);
}

// A cell of a list's row in column `c`: a rule on its right and one under
// it (`bottom`), and the table's left edge on the first column.
template <typename Item = TextItem>
Item *listRowCell(ItemContainer &row, LayoutColumn c, qreal rowHeight, const CellStyle &style,
                  LineStyle bottom = LineStyle::Half)
{
    Item *item = addCell<Item>(row, c.rect(0, rowHeight), style);
    setRules(item, LineStyle::None, c.left == 0 ? LineStyle::Single : LineStyle::None, LineStyle::Single, bottom);
    return item;
}

} // namespace pelmora
