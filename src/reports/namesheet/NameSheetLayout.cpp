/*
 * Builds the name sheet's page template: a header panel with the title, class, teacher and heading
 * row, and a body grid whose one row the grid repeats for each pupil. Vertical sizes come from
 * headerHeight and rowHeight, so a taller heading or more rows reshape the body without leaving
 * the page's height. The heading and the rows both use entryCellLeft and closesColumn, so their
 * rules line up down the page. NameSheetReport fills the stored item pointers for each class and
 * pupil.
 */
#include "reports/namesheet/NameSheetLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/engine/FieldItem.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"
#include "reports/namesheet/NameSheetTexts.h"

#include <cmath>

namespace pelmora {

namespace {

using enum LineStyle;

// 479 pixels shared by the twelve entry cells.
constexpr qreal EntryWidth = NameSheetLayout::Width - NameSheetLayout::EntryLeft;
constexpr qreal NameMargin = 10;
constexpr int MarkPixels = 25;

// A name's font by the height of its box, within what a form still reads.
int namePixels(qreal boxHeight)
{
    // Example: a 29-pixel row gives int(19.72) = 19, held at 18; short rows get at least 8.
    return qBound(8, int(boxHeight * 0.68), 18);
}

// An empty box that draws rules only.
TextItem *frame(ItemContainer &container, const QRectF &rect)
{
    return addCell(container, rect, {});
}

} // namespace

NameSheetLayout::NameSheetLayout(const NameSheetSettings &settings) : m_settings(settings) {}

// Example: the small heading and 30 rows give int(979 − 80) / 30 = 29 pixels a row, 870 in all,
// against the 899 the body has.
int NameSheetLayout::rowHeight() const
{
    // Whole pixels that together stay within the page: the last row and
    // the closing rule never reach into the bottom margin.
    return int(Height - headerHeight()) / qMax(1, m_settings.rows);
}

QRectF NameSheetLayout::rowRect(int row) const
{
    return QRectF(MarginLeft, MarginTop + headerHeight() + row * rowHeight(), Width, rowHeight());
}

qreal NameSheetLayout::entryCellLeft(int cell)
{
    // Each edge is rounded on its own, and a cell's width is the next edge less its own, so the
    // twelve cells tile the 479 pixels without gaps. Cell 1 starts at 163 + round(39.92) = 203,
    // and edge 12 lands on 642.
    return EntryLeft + std::round(cell * EntryWidth / EntryCells);
}

bool NameSheetLayout::closesColumn(int cell) const
{
    // Every column choice divides twelve. With 3 columns a column has four cells, and cells 3, 7
    // and 11 close one.
    const int perColumn = EntryCells / qMax(1, m_settings.columns);
    return (cell + 1) % qMax(1, perColumn) == 0;
}

void NameSheetLayout::addEntryCells(ItemContainer &container, qreal top, qreal height, bool ruledBelow) const
{
    for (int cell = 0; cell < EntryCells; ++cell) {
        const qreal left = entryCellLeft(cell);
        const QRectF rect(left, top, entryCellLeft(cell + 1) - left, height);
        setRules(frame(container, rect), Single, None, closesColumn(cell) ? Single : None,
                 ruledBelow ? Single : None);
    }
}

void NameSheetLayout::build(PageTemplate &page, const FieldSource *pupils)
{
    PageSetup &setup = page.setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(MarginLeft, MarginTop, MarginRight, MarginBottom);
    setup.title = nameSheetTexts::Caption;

    LRLayoutPanel1 = page.addLayoutPanel(PanelAlign::Top, headerHeight());
    buildHeader(*LRLayoutPanel1);

    LRLayoutPanel2 = page.addLayoutPanel(PanelAlign::Client);
    // The grid is as tall as its whole rows, not as the body, so the closing rule sits right under
    // the last row.
    LRGridPanel1 = LRLayoutPanel2->addGridPanel(QRectF(0, 0, Width, m_settings.rows * rowHeight()));
    LRGridPanel1->setRowCount(m_settings.rows);
    LRGridPanel1->setColCount(1);
    LRGridPanel1->setPrintDirection(PrintDirection::Horizontal);
    LRGridPanel1->borders().bottom = Single; // the closing rule
    buildRow(*LRGridPanel1, pupils);
}

void NameSheetLayout::buildHeader(LayoutPanel &header)
{
    LRTitle = addCell(header, QRectF(0, 2, Width, 24), {.pixelSize = 17}, m_settings.title);
    className = addCell(header, QRectF(302, 32, 200, 20),
                        {.pixelSize = 14, .alignment = Qt::AlignRight | Qt::AlignVCenter, .narrowToFit = true});
    teacherName = addCell(header, QRectF(512, 32, 130, 20),
                          {.pixelSize = 14, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .narrowToFit = true});

    const qreal height = headerHeight() - HeadingTop;
    // The heading row fills the header below HeadingTop, so the extra heading height goes into
    // this row and the title part keeps its size.
    addCell(header, QRectF(0, HeadingTop, NumberWidth, height), {.pixelSize = 12}, nameSheetTexts::NumberHeading)
        ->setLines(Single);
    setRules(addCell(header, QRectF(NumberWidth, HeadingTop, NameWidth, height), {.pixelSize = 12},
                     nameSheetTexts::NameHeading),
             Single, None, Single, Single);
    addEntryCells(header, HeadingTop, height, true);
}

void NameSheetLayout::buildRow(GridPanel &grid, const FieldSource *pupils)
{
    const qreal h = rowHeight();
    setRules(frame(grid, QRectF(0, 0, NumberWidth, h)), Single, Single, Single, None);
    number = addCell<FieldItem>(grid, QRectF(0, 0, NumberWidth, h), {.pixelSize = qBound(8, int(h * 0.55), 14)});
    number->setDataSource(pupils);
    number->setDataField(QStringLiteral("BANGOU"));
    // The ring is drawn over the number, centred on it.
    eldestMark = addCell(grid, QRectF(0, (h - MarkPixels) / 2, NumberWidth, MarkPixels), {.pixelSize = MarkPixels});

    setRules(frame(grid, QRectF(NumberWidth, 0, NameWidth, h)), Single, None, Single, None);
    const CellStyle spread{.alignment = Qt::AlignVCenter, .hMargin = NameMargin};
    // Both items start without a rectangle; placeNames gives them their place and font from the
    // notation.
    name = addCell<JustifiedText>(grid, {}, spread);
    reading = addCell<JustifiedText>(grid, {}, spread);
    placeNames();

    addEntryCells(grid, 0, h, false);
}

void NameSheetLayout::placeNames()
{
    const int h = rowHeight();
    const auto place = [](JustifiedText *item, const QRectF &rect, int pixelSize) {
        item->setGeometry(rect);
        item->setFont(reportFont(pixelSize));
    };
    const QRectF whole(NumberWidth, 0, NameWidth, h);
    switch (m_settings.notation) {
    case NameSheetSettings::Notation::Kanji:
        place(name, whole, namePixels(h));
        reading->setVisible(false);
        break;
    case NameSheetSettings::Notation::Kana:
        place(reading, whole, namePixels(h));
        name->setVisible(false);
        break;
    case NameSheetSettings::Notation::Both: {
        // The reading small in the upper part (its size is in points), the
        // name below it. The reading's font is taller than its part: it
        // hangs from the rule above into the name's part, whose name sits
        // at the bottom, so neither is cut nor runs over the other.
        const int upper = h / 2 - 4;
        // Example for a 29-pixel row: upper = 14 − 4 = 10. The reading gets qRound((2 + 4) × 96 /
        // 72) = 8 pixels in a part max(10, 10) high. The name takes 10 to 28 with namePixels(18) =
        // 12.
        const int readingPixels = qRound((h / 10 + 4) * 96.0 / 72.0);
        place(reading, QRectF(NumberWidth, 0, NameWidth, qMax(upper, readingPixels + 2)), readingPixels);
        reading->setAlignment(Qt::AlignTop);
        reading->setMargins(NameMargin, 1);
        place(name, QRectF(NumberWidth, upper, NameWidth, h / 2 + 4), namePixels(h / 2 + 4));
        name->setAlignment(Qt::AlignBottom);
        name->setMargins(NameMargin, 1);
        break;
    }
    }
}

} // namespace pelmora
