/*
 * Builds the club list's page: a header with the club name over two side-by-side sets of column
 * headings, a footer kept empty, and a body grid of two columns by 25 rows filled top to bottom.
 * addRuledCells lays out the four ruled cells for both the headings and each grid cell, so they
 * line up. The six text items of a member sit inside those cells.
 */
#include "reports/club/ClubListLayout.h"
#include "reports/club/ClubListTexts.h"

#include "reports/common/LayoutCells.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"

namespace pelmora {

namespace {

using enum LineStyle;

// 年, 組, 氏名 and 備考: neighbours share their dividing rule.
struct Column
{
    qreal left;
    qreal width;
};
// The column edges overlap by one pixel: 0+39, 38+39, 76+140 and 215+101, ending at 316
// (CellWidth).
constexpr Column Cols[] = {{0, 39}, {38, 39}, {76, 140}, {215, 101}};

} // namespace

void ClubListLayout::addRuledCells(ItemContainer &container, qreal left, qreal top, bool headings)
{
    const char *texts[] = {clubListTexts::GradeHeading, clubListTexts::ClassHeading, clubListTexts::NameHeading,
                           clubListTexts::NoteHeading};
    for (int i = 0; i < 4; ++i) {
        const QRectF rect(left + Cols[i].left, top, Cols[i].width, CellHeight);
        TextItem *cell = headings ? addCell(container, rect, {.pixelSize = 15}, QString::fromUtf8(texts[i]))
                                  : container.addItem<TextItem>(rect);
        // Headings take a single top rule and member cells a half one. Only the first column draws
        // the left edge and only the last a single right edge.
        setRules(cell, headings ? Single : Half, i == 0 ? Single : None, i == 3 ? Single : Half, None);
    }
}

void ClubListLayout::build(PageTemplate &page)
{
    PageSetup &setup = page.setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(MarginSides, MarginTopBottom, MarginSides, MarginTopBottom);
    setup.title = clubListTexts::Caption;

    header = page.addLayoutPanel(PanelAlign::Top, HeaderHeight);
    clubName = addCell(*header, QRectF(0, 8, 633, 33), {.pixelSize = 21, .narrowToFit = true});
    addRuledCells(*header, 0, 53, true);
    // The second heading set starts at CellWidth, over the grid's second column.
    addRuledCells(*header, CellWidth, 53, true);

    // The footer only keeps the page's foot clear: the body is a little
    // taller than its 25 rows, so a rule along the footer's top would stand
    // apart under the table, which the grid's own bottom rule closes.
    footer = page.addLayoutPanel(PanelAlign::Bottom, FooterHeight);

    body = page.addLayoutPanel(PanelAlign::Client);
    // The grid is 25 × 36 = 900 high and two 316-wide cells across.
    LRGridPanel1 = body->addGridPanel(QRectF(0, 0, Width, Rows * CellHeight));
    LRGridPanel1->setRowCount(Rows);
    LRGridPanel1->setColCount(Columns);
    LRGridPanel1->setPrintDirection(PrintDirection::Vertical);
    LRGridPanel1->borders().bottom = Single;   // closes the last row
    addRuledCells(*LRGridPanel1, 0, 0, false);

    const CellStyle centred{.pixelSize = 15, .narrowToFit = true};
    const CellStyle reading{.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .narrowToFit = true};
    const CellStyle name{.pixelSize = 15, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .narrowToFit = true};
    // The reading names (y 3 to 20) sit above the names (y 16 to 33) in the name column.
    grade = addCell(*LRGridPanel1, QRectF(8, 11, 25, 17), centred);
    classCode = addCell(*LRGridPanel1, QRectF(46, 11, 25, 17), centred);
    seiYomi = addCell(*LRGridPanel1, QRectF(80, 3, 65, 17), reading);
    meiYomi = addCell(*LRGridPanel1, QRectF(146, 3, 65, 17), reading);
    sei = addCell(*LRGridPanel1, QRectF(80, 16, 65, 17), name);
    mei = addCell(*LRGridPanel1, QRectF(146, 16, 65, 17), name);
}

} // namespace pelmora
