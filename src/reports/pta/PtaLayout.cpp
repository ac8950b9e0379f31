/*
 * Builds the PTA officer roster's page. A shared list page supplies the header panel, the body
 * panel and the row grid; this code fills the header with the school year, the title, the school
 * name and ruled column headings, then adds one row of cells to the grid. One column table serves
 * both the headings and the row cells, so each heading lines up with its values. The report fills
 * the cell pointers kept here for each officer.
 */
#include "reports/pta/PtaLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/pta/PtaTexts.h"

namespace pelmora {

namespace {

using enum LineStyle;

struct Column
{
    qreal left;
    qreal width;
    const char *heading;
};
// The widths add up to the page width, 170 + 50 + 150 + 170 + 134 = 674, and each left edge is the
// one before plus its width.
constexpr Column RoleCol{0, 170, ptaTexts::RoleHeading};
constexpr Column ClassCol{170, 50, ptaTexts::ClassHeading};
constexpr Column PupilCol{220, 150, ptaTexts::PupilHeading};
constexpr Column GuardianCol{370, 170, ptaTexts::GuardianHeading};
constexpr Column PhoneCol{540, 134, ptaTexts::PhoneHeading};
constexpr Column Columns[] = {RoleCol, ClassCol, PupilCol, GuardianCol, PhoneCol};

// A column's box at a given top and height, for the header's headings.
QRectF cell(const Column &c, qreal top, qreal height)
{
    return LayoutColumn{c.left, c.width}.rect(top, height);
}

template <typename Item = TextItem>
Item *rowCell(GridPanel &grid, const Column &c, const CellStyle &style)
{
    // A row cell of the column, RowHeight high, added to the grid so it repeats on every row.
    return listRowCell<Item>(grid, LayoutColumn{c.left, c.width}, PtaLayout::RowHeight, style);
}

} // namespace

ListPage PtaLayout::listPage()
{
    return {.margins = QMarginsF(Margin, Margin, Margin, Margin), .title = ptaTexts::Caption,
            .headerHeight = HeaderHeight, .width = Width, .rows = Rows, .rowHeight = RowHeight};
}

void PtaLayout::build(PageTemplate &page)
{
    ListPage list = listPage();
    list.build(page);
    // The panels exist only once list.build has run, so the pointers are copied after it and
    // before the cells are added to them.
    LRLayoutPanel1 = list.header;
    LRLayoutPanel2 = list.body;
    LRGridPanel1 = list.grid;
    buildHeader(*LRLayoutPanel1);
    buildRow(*LRGridPanel1);
}

void PtaLayout::buildHeader(LayoutPanel &header)
{
    // The first line splits the width three ways: the year at 0–160, the title at 180–494 and the
    // school at 494–674.
    LRNendo = addCell(header, QRectF(0, 6, 160, 24), {.pixelSize = 15, .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    TextItem *title = addCell(header, QRectF(180, 0, 314, 34), {.pixelSize = 22}, ptaTexts::Title);
    title->setCharSpace(10);
    LRSchoolName = addCell(header, QRectF(494, 6, 180, 24),
                           {.pixelSize = 15, .alignment = Qt::AlignRight | Qt::AlignVCenter, .narrowToFit = true});
    for (const Column &c : Columns)
        addCell(header, cell(c, HeadingTop, HeaderHeight - HeadingTop), {.pixelSize = 13}, c.heading)->setLines(Single);
}

void PtaLayout::buildRow(GridPanel &grid)
{
    const CellStyle spread{.pixelSize = 13, .alignment = Qt::AlignVCenter, .hMargin = 8};
    // The role's cell spans its officers: ruled above where a role begins.
    role = rowCell<JustifiedText>(grid, RoleCol, spread);
    // With no rule below, a role's rows read as one cell; PtaReport rules its top only where a
    // role begins.
    role->setLineBottom(None);
    gradeClass = rowCell(grid, ClassCol, {.pixelSize = 13});
    pupil = rowCell<JustifiedText>(grid, PupilCol, spread);
    guardian = rowCell<JustifiedText>(grid, GuardianCol, spread);
    phone = rowCell(grid, PhoneCol, {.pixelSize = 13, .hMargin = 2, .narrowToFit = true});
}

} // namespace pelmora
