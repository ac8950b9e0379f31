/*
 * Builds the district roster's page from fixed column geometry. ListPage supplies the header
 * panel, the body panel and the row grid. buildHeader then places the year, title, district and
 * headings, and buildRow places one row's cells in the grid. The column constants tile the width
 * without gaps: 0+24, +90, +60, +60, +36, +110, +170 and +100 come to 650, which equals Width.
 * build() fills every item pointer, so it must run before the report sets any text.
 */
#include "reports/district/DistrictLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/district/DistrictTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"

namespace pelmora {

namespace {

using enum LineStyle;

using Column = LayoutColumn;
constexpr Column NumberCol{0, 24};
constexpr Column GuardianCol{24, 90};
constexpr Column MotherCol{114, 60};
constexpr Column EldestCol{174, 60};
constexpr Column ClassCol{234, 36};
constexpr Column SiblingsCol{270, 110};
constexpr Column AddressCol{380, 170};
constexpr Column PhoneCol{550, 100};

// 72 less 44 gives headings 28 pixels high, reaching from HeadingTop to the foot of the header.
constexpr qreal HeadingHeight = DistrictLayout::HeaderHeight - DistrictLayout::HeadingTop;

TextItem *heading(ItemContainer &header, qreal left, qreal width, const QString &text = {})
{
    TextItem *item = addCell(header, QRectF(left, DistrictLayout::HeadingTop, width, HeadingHeight), {.pixelSize = 12}, text);
    item->setLines(Single);
    return item;
}

template <typename Item = TextItem>
Item *rowCell(GridPanel &grid, Column c, const CellStyle &style)
{
    // Each row cell spans its column and the full 22-pixel RowHeight.
    return listRowCell<Item>(grid, c, DistrictLayout::RowHeight, style);
}

} // namespace

ListPage DistrictLayout::listPage()
{
    return {.margins = QMarginsF(Margin, Margin, Margin, Margin), .title = districtTexts::Caption,
            .headerHeight = HeaderHeight, .width = Width, .rows = Rows, .rowHeight = RowHeight};
}

void DistrictLayout::build(PageTemplate &page)
{
    ListPage list = listPage();
    list.build(page);
    LRLayoutPanel1 = list.header;
    LRLayoutPanel2 = list.body;
    LRGridPanel1 = list.grid;
    buildHeader(*LRLayoutPanel1);
    buildRow(*LRGridPanel1);
}

void DistrictLayout::buildHeader(LayoutPanel &header)
{
    LRNendo = addCell(header, QRectF(0, 8, 150, 24), {.pixelSize = 15, .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    LRTitle = addCell(header, QRectF(180, 2, 290, 34), {.pixelSize = 24}, districtTexts::Title);
    // A character spacing of 20 spreads the short title across its 290-pixel box.
    LRTitle->setCharSpace(20);
    LRTiku = addCell(header, QRectF(470, 2, 180, 34),
                     {.pixelSize = 24, .alignment = Qt::AlignRight | Qt::AlignVCenter, .narrowToFit = true});

    // This heading covers both the number and guardian columns: left 0, width 24 + 90 = 114.
    heading(header, NumberCol.left, GuardianCol.left + GuardianCol.width, districtTexts::GuardianHeading);
    heading(header, MotherCol.left, MotherCol.width, districtTexts::MotherHeading);
    heading(header, EldestCol.left, EldestCol.width, districtTexts::EldestHeading);
    heading(header, ClassCol.left, ClassCol.width, districtTexts::ClassHeading);
    heading(header, SiblingsCol.left, SiblingsCol.width, districtTexts::SiblingsHeading);
    // The report sets these two texts later, according to the variant.
    LRHead1 = heading(header, AddressCol.left, AddressCol.width);
    LRHead2 = heading(header, PhoneCol.left, PhoneCol.width);
}

void DistrictLayout::buildRow(GridPanel &grid)
{
    number = rowCell(grid, NumberCol, {.pixelSize = 11, .alignment = Qt::AlignRight | Qt::AlignVCenter, .hMargin = 3});
    // The guardian, mother and eldest cells share one style, and JustifiedText spreads each name
    // across its cell.
    const CellStyle spread{.pixelSize = 12, .alignment = Qt::AlignVCenter, .hMargin = 4};
    guardian = rowCell<JustifiedText>(grid, GuardianCol, spread);
    mother = rowCell<JustifiedText>(grid, MotherCol, spread);
    eldest = rowCell<JustifiedText>(grid, EldestCol, spread);
    gradeClass = rowCell(grid, ClassCol, {.pixelSize = 12});

    const CellStyle left{.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 3,
                         .family = kProportionalMinchoFamily, .narrowToFit = true};
    siblings = rowCell(grid, SiblingsCol, left);
    // Drawn over the same cell; only one of the two holds a text.
    siblingsLong = addCell<JustifiedText>(grid, SiblingsCol.rect(0, RowHeight), {.pixelSize = 11, .alignment = Qt::AlignVCenter, .hMargin = 3});

    address = rowCell(grid, AddressCol, {.pixelSize = 12, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 3,
                                         .family = kProportionalMinchoFamily, .narrowToFit = true});
    // Each line on its own, narrowed to the cell rather than wrapped.
    for (int line = 0; line < 2; ++line)
        addressLines[line] = addCell(grid, QRectF(AddressCol.left, line * RowHeight / 2, AddressCol.width, RowHeight / 2),
                                     {.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 3,
                                      .family = kProportionalMinchoFamily, .narrowToFit = true});
    // narrowToFit lets a long number shrink to fit the 100-pixel column.
    phone = rowCell(grid, PhoneCol, {.pixelSize = 11, .hMargin = 2, .narrowToFit = true});
}

} // namespace pelmora
