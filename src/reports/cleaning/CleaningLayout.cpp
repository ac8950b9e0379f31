/*
 * Builds the cleaning roster's page into a PageTemplate: the page setup, a fixed-height header
 * panel, and a body panel whose one-column grid of Rows rows repeats the member row that buildRow
 * lays out. The header holds the group's name and count, a three-row ruled box of labels and
 * values, and the column headings. The text items it keeps are the ones the report fills for each
 * group and member, so build must run before any of them is used. The headings and the row cells
 * are placed from the same Column values so that their rules line up.
 */
#include "reports/cleaning/CleaningLayout.h"
#include "reports/cleaning/CleaningTexts.h"

#include "reports/common/LayoutCells.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"

namespace pelmora {

namespace {

using enum LineStyle;

// The three columns, shared by the headings and the rows; neighbours share
// their dividing rule.
struct Column
{
    qreal left;
    qreal width;
};
// Each column starts one pixel before the previous one ends (0+113 > 112, 112+233 > 344), so
// neighbours draw their dividing rule on the same line; the table ends at 344+297 = 641.
constexpr Column ClassCol{0, 113};
constexpr Column NameCol{112, 233};
constexpr Column RoleCol{344, 297};

// The box rows start 32 apart but are 33 high, so each row's top rule lies on the one above's
// bottom: rows at 64, 96 and 128, ending at 161.
constexpr qreal BoxTop = 64;
constexpr qreal BoxRow = 32;
constexpr qreal BoxRowHeight = 33;
// Headings 33 high from 199 end at 232, the header's full height.
constexpr qreal HeadingTop = 199;

} // namespace

void CleaningLayout::build(PageTemplate &page)
{
    PageSetup &setup = page.setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(Margin, Margin, Margin, Margin);
    setup.title = cleaningTexts::Caption;

    LRLayoutPanel1 = page.addLayoutPanel(PanelAlign::Top, HeaderHeight);
    buildHeader(*LRLayoutPanel1);

    LRLayoutPanel2 = page.addLayoutPanel(PanelAlign::Client);
    // The grid is 15 × 49 = 735 high; the items buildRow adds are placed from the row's own top.
    LRGridPanel1 = LRLayoutPanel2->addGridPanel(QRectF(0, 0, Width, Rows * RowHeight));
    LRGridPanel1->setRowCount(Rows);
    LRGridPanel1->setColCount(1);
    LRGridPanel1->borders().bottom = Single;   // the closing rule
    buildRow(*LRGridPanel1);
}

void CleaningLayout::buildHeader(LayoutPanel &header)
{
    groupName = addCell(header, QRectF(144, 8, 145, 25), {.pixelSize = 21, .narrowToFit = true});
    memberCount = addCell(header, QRectF(304, 8, 169, 25), {.pixelSize = 19});

    // The ruled box: single outer lines, half lines between its rows and
    // between label and value.
    const char *labels[] = {cleaningTexts::TeacherLabel, cleaningTexts::MeetingLabel, cleaningTexts::AreaLabel};
    TextItem **values[] = {&teacher, &meetingPlace, &area};
    // Only the first row takes a single top rule and only the last a single bottom one; the middle
    // row gets just a half rule above.
    for (int i = 0; i < 3; ++i) {
        const qreal top = BoxTop + i * BoxRow;
        const LineStyle above = i == 0 ? Single : Half;
        const LineStyle below = i == 2 ? Single : None;
        TextItem *label = addCell(header, QRectF(0, top, 209, BoxRowHeight), {.pixelSize = 19},
                                  QString::fromUtf8(labels[i]));
        // The label draws the half rule between label and value; the value cell (from 208, one
        // pixel inside the label's end at 209) leaves its left side unruled so the line is drawn
        // once.
        setRules(label, above, Single, Half, below);
        *values[i] = addCell(header, QRectF(208, top, 433, BoxRowHeight),
                             {.pixelSize = i == 2 ? 16 : 19, .hMargin = 4, .narrowToFit = true});
        setRules(*values[i], above, None, Single, below);
    }

    const Column cols[] = {ClassCol, NameCol, RoleCol};
    const char *headings[] = {cleaningTexts::ClassHeading, cleaningTexts::NameHeading, cleaningTexts::RoleHeading};
    for (int i = 0; i < 3; ++i) {
        TextItem *h = addCell(header, QRectF(cols[i].left, HeadingTop, cols[i].width, 33), {.pixelSize = 16},
                              QString::fromUtf8(headings[i]));
        // Only the first heading takes the table's left edge and only the last a single right
        // edge; between them the half rules match the row cells below.
        setRules(h, Single, i == 0 ? Single : None, i == 2 ? Single : Half, None);
    }
}

void CleaningLayout::buildRow(GridPanel &grid)
{
    const qreal h = RowHeight;
    // The ruled cells: half lines at the top and between them, single lines
    // at the outer sides.
    setRules(grid.addItem<TextItem>(QRectF(ClassCol.left, 0, ClassCol.width, h)), Half, Single, Half, None);
    setRules(grid.addItem<TextItem>(QRectF(NameCol.left, 0, NameCol.width, h)), Half, None, Half, None);
    setRules(grid.addItem<TextItem>(QRectF(RoleCol.left, 0, RoleCol.width, h)), Half, None, Single, None);

    gradeClass = addCell(grid, QRectF(16, 16, 81, 25), {.pixelSize = 16, .narrowToFit = true});
    // The reading (y 4 to 21) sits over the name (y 20 to 45) in the name column.
    reading = addCell<JustifiedText>(grid, QRectF(144, 4, 161, 17), {.pixelSize = 11});
    name = addCell<JustifiedText>(grid, QRectF(144, 20, 161, 25), {.pixelSize = 16});
    role = addCell(grid, QRectF(352, 16, 273, 25),
                   {.pixelSize = 16, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .narrowToFit = true});
}

} // namespace pelmora
