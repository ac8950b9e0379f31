/*
 * Builds the walking-group roster's page template and keeps pointers to the items the report
 * writes into. listPage() gives the landscape geometry. build() lays out the page, keeps its
 * header, body and grid panels, fills the header's title line and column headings, and defines the
 * cells of one grid row. The item pointers stay null until build() runs.
 */
#include "reports/walking/WalkingLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/VariableText.h"
#include "reports/walking/WalkingTexts.h"

namespace pelmora {

namespace {

using enum LineStyle;

using Column = LayoutColumn;
// A column is an x offset and a width. The five tile the page: 110 + 40 + 150 + 479 + 200 = 979,
// which is Width.
constexpr Column AreaCol{0, 110};
constexpr Column GroupCol{110, 40};
constexpr Column LeaderCol{150, 150};
constexpr Column MembersCol{300, 479};
constexpr Column MeetingCol{779, 200};

constexpr qreal H = WalkingLayout::RowHeight;

QRectF part(Column c, qreal top, qreal height)
{
    return c.rect(top, height);
}

void heading(ItemContainer &header, Column c, const QString &text)
{
    // Headings fill the band from HeadingTop to HeaderHeight (32 to 56, 24 high), under the title
    // line.
    addCell(header, part(c, WalkingLayout::HeadingTop, WalkingLayout::HeaderHeight - WalkingLayout::HeadingTop),
            {.pixelSize = 13}, text)
        ->setLines(Single);
}

// The frame of a column in a row: its right rule and the one under it,
// drawn down a row grown for a long member list.
void frame(GridPanel &grid, Column c)
{
    // An empty cell whose single-line border gives the rules.
    listRowCell(grid, c, H, {}, Single)->setGrowsWithCell(true);
}

} // namespace

ListPage WalkingLayout::listPage()
{
    return {.orientation = PageOrientation::Landscape,
            .margins = QMarginsF(MarginSide, MarginTop, MarginSide, MarginBottom),
            .title = walkingTexts::Caption,
            .headerHeight = HeaderHeight,
            .width = Width,
            .rows = Rows,
            .rowHeight = RowHeight};
}

void WalkingLayout::build(PageTemplate &page)
{
    ListPage list = listPage();
    list.build(page);
    // The panel pointers are kept for the report's driver to attach to.
    LRLayoutPanel1 = list.header;
    LRLayoutPanel2 = list.body;
    LRGridPanel1 = list.grid;
    buildHeader(*LRLayoutPanel1);
    buildRow(*LRGridPanel1);
}

void WalkingLayout::buildHeader(LayoutPanel &header)
{
    const CellStyle left{.pixelSize = 15, .alignment = Qt::AlignLeft | Qt::AlignVCenter};
    // The title line (y 0 to 30), left to right: school year, grades, title and area.
    LRNendo = addCell(header, QRectF(0, 2, 130, 26), left);
    LRGrades = addCell(header, QRectF(130, 2, 180, 26), {.pixelSize = 13, .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    LRTitle = addCell(header, QRectF(330, 0, 320, 30), {.pixelSize = 24}, walkingTexts::Title);
    LRTitle->setCharSpace(20);
    // The area takes the rest of the width (979 − 660 = 319) and narrows a long name to fit.
    LRArea = addCell(header, QRectF(660, 0, Width - 660, 30),
                     {.pixelSize = 24, .alignment = Qt::AlignRight | Qt::AlignVCenter, .narrowToFit = true});

    heading(header, AreaCol, walkingTexts::AreaHeading);
    heading(header, GroupCol, walkingTexts::GroupHeading);
    heading(header, LeaderCol, walkingTexts::LeaderHeading);
    heading(header, MembersCol, walkingTexts::MembersHeading);
    heading(header, MeetingCol, walkingTexts::MeetingHeading);
}

void WalkingLayout::buildRow(GridPanel &grid)
{
    for (Column c : {AreaCol, GroupCol, LeaderCol, MembersCol, MeetingCol})
        frame(grid, c);

    // A group of more than 12 members (four lines of three) takes as many
    // rows as its list needs; the area and group number stay in its middle.
    grid.setGrowingRows(true);
    area = addCell<JustifiedText>(grid, part(AreaCol, 0, H), {.pixelSize = 13, .alignment = Qt::AlignVCenter, .hMargin = 6});
    area->setGrowsWithCell(true);
    han = addCell(grid, part(GroupCol, 0, H), {.pixelSize = 13, .narrowToFit = true});
    han->setGrowsWithCell(true);

    // The leader column stacks three lines in the 62-high row: class at 2 to 18, name at 18 to 42,
    // district at 42 to 60.
    leaderClass = addCell(grid, part(LeaderCol, 2, 16), {.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 4});
    leaderName = addCell<JustifiedText>(grid, part(LeaderCol, 18, 24), {.pixelSize = 14, .alignment = Qt::AlignVCenter, .hMargin = 12});
    leaderDistrict = addCell(grid, part(LeaderCol, 42, 18), {.pixelSize = 11, .narrowToFit = true});

    // Members start at the top-left and grow the row downward; the spacing and leading set how
    // many names fit on each line.
    members = addCell<VariableText>(grid, part(MembersCol, 0, H),
                                    {.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignTop, .hMargin = 4, .vMargin = 4});
    members->setCharSpace(1);
    members->setLeading(2);
    members->setGrowsWithCell(true);

    // Meeting place at 4 to 36 and time at 36 to 58. Neither grows, so they keep to the row's
    // first 62.
    meetingPlace = addCell(grid, part(MeetingCol, 4, 32), {.pixelSize = 13, .hMargin = 4, .narrowToFit = true});
    meetingTime = addCell(grid, part(MeetingCol, 36, 22), {.pixelSize = 13});
}

} // namespace pelmora
