/*
 * Builds the bus roster's portrait page template. A header panel of fixed height holds the title,
 * a ruled form of boxes and the column headings. Below it, a client panel holds a grid panel of
 * Rows by Columns cells, each cell made of a number, a justified name and a phone. The school name
 * and phone boxes and the three cell items are kept as members so that data can be written into
 * them. cellRect gives a cell's position on the page from the same margin, header and row
 * constants.
 */
#include "reports/bus/BusRosterLayout.h"

#include "reports/bus/BusTexts.h"
#include "reports/common/LayoutCells.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"

namespace pelmora {

namespace {

using enum LineStyle;

constexpr qreal NumberWidth = 44;
constexpr qreal PhoneWidth = 96;
// The name takes the width that the number and phone leave, so the three cells fill one column
// exactly.
constexpr qreal NameWidth = BusRosterLayout::ColumnWidth - NumberWidth - PhoneWidth;

// The ruled form under the title: five lines, then the column headings.
constexpr qreal FormTop = 50;
constexpr qreal LineHeight = 30;
constexpr qreal CaptionHeight = 22;
// The 26-high headings end exactly at the bottom of the header panel.
constexpr qreal HeadingTop = BusRosterLayout::HeaderHeight - 26;

// Every box has a 4 px side margin, narrows its text to fit and gets single rules.
TextItem *boxed(ItemContainer &panel, const QRectF &rect, const QString &text = {}, int pixelSize = 13)
{
    TextItem *item = addCell(panel, rect, {.pixelSize = pixelSize, .hMargin = 4, .narrowToFit = true}, text);
    item->setLines(Single);
    return item;
}

} // namespace

QRectF BusRosterLayout::cellRect(int column, int row)
{
    // Example: column 1, row 2 starts at MarginLeft + ColumnWidth across and at MarginTop +
    // HeaderHeight + 2 × RowHeight down.
    return QRectF(MarginLeft + column * ColumnWidth, MarginTop + HeaderHeight + row * RowHeight, ColumnWidth, RowHeight);
}

void BusRosterLayout::build(PageTemplate &page)
{
    PageSetup &setup = page.setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(MarginLeft, MarginTop, MarginRight, MarginBottom);
    setup.title = busTexts::Caption;

    LRLayoutPanel1 = page.addLayoutPanel(PanelAlign::Top, HeaderHeight);
    buildHeader(*LRLayoutPanel1);

    LRLayoutPanel2 = page.addLayoutPanel(PanelAlign::Client);
    // The grid panel is exactly Rows row-heights tall.
    LRGridPanel1 = LRLayoutPanel2->addGridPanel(QRectF(0, 0, Width, Rows * RowHeight));
    LRGridPanel1->setRowCount(Rows);
    LRGridPanel1->setColCount(Columns);
    LRGridPanel1->setPrintDirection(PrintDirection::Vertical);
    LRGridPanel1->borders().bottom = Single; // the closing rule
    buildCell(*LRGridPanel1);
}

void BusRosterLayout::buildHeader(LayoutPanel &header)
{
    TextItem *title = addCell(header, QRectF(0, 4, Width, 36), {.pixelSize = 24}, busTexts::Title);
    // The title is spaced out with a character spacing of 20.
    title->setCharSpace(20);

    // 団体名 | the school | 乗車人員 | 名
    qreal y = FormTop;
    // The form is 634 wide: 90 + 300 + 90 + 154 on this line, and the same total on every other
    // line.
    boxed(header, QRectF(0, y, 90, LineHeight), busTexts::GroupLabel);
    schoolName = boxed(header, QRectF(90, y, 300, LineHeight));
    schoolName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    boxed(header, QRectF(390, y, 90, LineHeight), busTexts::PassengersLabel);
    // The passenger label text is right-aligned in its box.
    TextItem *passengers = boxed(header, QRectF(480, y, 154, LineHeight), busTexts::PassengersBlank);
    passengers->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // 引率者（主管課名） | 学校教育課 | 職氏名 | blank
    y += LineHeight;
    boxed(header, QRectF(0, y, 180, LineHeight), busTexts::EscortDepartment);
    boxed(header, QRectF(180, y, 137, LineHeight), busTexts::Department);
    boxed(header, QRectF(317, y, 90, LineHeight), busTexts::TitleAndName);
    boxed(header, QRectF(407, y, 227, LineHeight));

    // Two boxes for the escort, two for the principal: a caption over a blank.
    y += LineHeight;
    // The four caption boxes end at 180, 317, 497 and 634, matching the line edges above and
    // below.
    const char *captions[] = {busTexts::EscortName, busTexts::MobilePhone, busTexts::PrincipalName, busTexts::MobilePhone};
    const qreal lefts[] = {0, 180, 317, 497};
    const qreal widths[] = {180, 137, 180, 137};
    for (int i = 0; i < 4; ++i) {
        boxed(header, QRectF(lefts[i], y, widths[i], CaptionHeight), captions[i], 12);
        boxed(header, QRectF(lefts[i], y + CaptionHeight, widths[i], LineHeight));
    }

    // 学校の電話番号 | the school's number
    y += CaptionHeight + LineHeight;
    boxed(header, QRectF(0, y, 317, LineHeight), busTexts::SchoolPhone);
    schoolPhone = boxed(header, QRectF(317, y, 317, LineHeight));

    // Each roster column repeats the number, name and phone headings at the widths of the grid
    // cells below.
    for (int column = 0; column < Columns; ++column) {
        const qreal left = column * ColumnWidth;
        boxed(header, QRectF(left, HeadingTop, NumberWidth, 26), busTexts::NumberHeading, 12);
        boxed(header, QRectF(left + NumberWidth, HeadingTop, NameWidth, 26), busTexts::NameHeading, 12);
        boxed(header, QRectF(left + NumberWidth + NameWidth, HeadingTop, PhoneWidth, 26), busTexts::PhoneHeading, 12);
    }
}

void BusRosterLayout::buildCell(GridPanel &grid)
{
    // Each cell sets its own rules; the grid's bottom border closes the last row.
    number = addCell(grid, QRectF(0, 0, NumberWidth, RowHeight), {.pixelSize = 13});
    setRules(number, Single, Single, Single, None);
    // The name is justified across its width, with 20 px side margins.
    name = addCell<JustifiedText>(grid, QRectF(NumberWidth, 0, NameWidth, RowHeight),
                                  {.pixelSize = 13, .alignment = Qt::AlignVCenter, .hMargin = 20});
    setRules(name, Single, None, Single, None);
    // The phone narrows its text to fit its 96 width.
    phone = addCell(grid, QRectF(NumberWidth + NameWidth, 0, PhoneWidth, RowHeight),
                    {.pixelSize = 13, .narrowToFit = true});
    setRules(phone, Single, None, Single, None);
}

} // namespace pelmora
