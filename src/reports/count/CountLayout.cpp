/*
 * Builds the enrolment summary page: a fixed header with the title, reference date, school name
 * and eight ruled headings, then a body grid of one-column rows. The grid's own items form the
 * class row, and two sub panels hold the subtotal and total rows, all cut on the column edges from
 * CountLayout. addCountCells gives each row layout its own seven count items, and show() fills
 * them from a CountCellTexts.
 */
#include "reports/count/CountLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/count/CountTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"

namespace pelmora {

namespace {

using enum LineStyle;

// H is the height of every row cell; cells in the grid and its sub panels are placed at y 0 of
// their row.
constexpr qreal H = CountLayout::RowHeight;

constexpr qreal GradeLeft = CountLayout::GradeLeft, ClassLeft = CountLayout::ClassLeft, NameLeft = CountLayout::NameLeft,
                BoysLeft = CountLayout::BoysLeft, GirlsLeft = CountLayout::GirlsLeft, TotalLeft = CountLayout::TotalLeft,
                HouseholdsLeft = CountLayout::HouseholdsLeft, RemarksLeft = CountLayout::RemarksLeft,
                RightEdge = CountLayout::Width;
constexpr qreal NumberWidth = CountLayout::NumberWidth, BracketWidth = CountLayout::BracketWidth;

constexpr qreal HeadingTop = 62;
// The headings fill the header from 62 down to its bottom: 92 − 62 = 30.
constexpr qreal HeadingHeight = CountLayout::HeaderHeight - HeadingTop;

const CellStyle Centred{.pixelSize = 13};
// A number is right-aligned and its bracket left-aligned, so "12" and "[3]" meet at the edge the
// two cells share.
const CellStyle Number{.pixelSize = 13, .alignment = Qt::AlignRight | Qt::AlignVCenter, .hMargin = 3};
const CellStyle Bracket{.pixelSize = 12, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 2};

// A ruled cell of a row: top and bottom always, the right edge, and the
// left edge for the first cell of the row.
TextItem *rowCell(ItemContainer &row, qreal left, qreal right, const CellStyle &style, bool closesRight = true,
                  const QString &text = {})
{
    TextItem *item = addCell(row, QRectF(left, 0, right - left, H), style, text);
    // Only a cell starting at 0 draws a left rule; every other cell relies on its left neighbour's
    // right rule.
    setRules(item, Single, left == 0 ? Single : None, closesRight ? Single : None, Single);
    return item;
}

TextItem *remarksCell(ItemContainer &row)
{
    return rowCell(row, RemarksLeft, RightEdge, Centred);
}

} // namespace

void CountCellItems::show(const CountCellTexts &texts) const
{
    boys->setText(texts.boys);
    boysBracket->setText(texts.boysBracket);
    girls->setText(texts.girls);
    girlsBracket->setText(texts.girlsBracket);
    total->setText(texts.total);
    totalBracket->setText(texts.totalBracket);
    households->setText(texts.households);
}

QRectF CountLayout::rowRect(int row)
{
    // Row 2 lies at y = 72 + 92 + 2 × 20 = 204 on the page.
    return QRectF(Margin, Margin + HeaderHeight + row * RowHeight, Width, RowHeight);
}

CountCellItems CountLayout::addCountCells(ItemContainer &row)
{
    CountCellItems cells;
    const auto pair = [&row](qreal left, TextItem *&number, TextItem *&bracket) {
        // The number cell leaves its right edge open so that the number and its bracket read as
        // one ruled box: boys span 170 to 250, that is 44 for the number and 36 for the bracket.
        number = rowCell(row, left, left + NumberWidth, Number, false);
        bracket = rowCell(row, left + NumberWidth, left + NumberWidth + BracketWidth, Bracket);
    };
    pair(BoysLeft, cells.boys, cells.boysBracket);
    pair(GirlsLeft, cells.girls, cells.girlsBracket);
    pair(TotalLeft, cells.total, cells.totalBracket);
    // Households run from 410 up to the remarks at 470, with a wider margin of 8.
    cells.households = rowCell(row, HouseholdsLeft, RemarksLeft,
                               {.pixelSize = 13, .alignment = Qt::AlignRight | Qt::AlignVCenter, .hMargin = 8});
    return cells;
}

void CountLayout::build(PageTemplate &page)
{
    PageSetup &setup = page.setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(Margin, Margin, Margin, Margin);
    setup.title = countTexts::Caption;

    LRLayoutPanel1 = page.addLayoutPanel(PanelAlign::Top, HeaderHeight);
    buildHeader(*LRLayoutPanel1);

    LayoutPanel *body = page.addLayoutPanel(PanelAlign::Client);
    // The grid is 41 × 20 = 820 px high with a single column, so each grid cell is a whole row.
    LRGridPanel1 = body->addGridPanel(QRectF(0, 0, Width, Rows * RowHeight));
    LRGridPanel1->setRowCount(Rows);
    LRGridPanel1->setColCount(1);

    grade = rowCell(*LRGridPanel1, GradeLeft, ClassLeft, Centred);
    classCode = rowCell(*LRGridPanel1, ClassLeft, NameLeft, Centred);
    className = rowCell(*LRGridPanel1, NameLeft, BoysLeft,
                        {.pixelSize = 13, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 6, .narrowToFit = true});
    classCells = addCountCells(*LRGridPanel1);
    remarksCell(*LRGridPanel1);

    // The subtotal row's label spans grade, class and class name, 0 to 170, where the class row
    // has three cells.
    LRSubPanel1 = LRGridPanel1->addSubPanel();
    subtotalLabel = rowCell(*LRSubPanel1, GradeLeft, BoysLeft, Centred);
    subtotalCells = addCountCells(*LRSubPanel1);
    remarksCell(*LRSubPanel1);

    LRSubPanel2 = LRGridPanel1->addSubPanel();
    totalLabel = rowCell(*LRSubPanel2, GradeLeft, BoysLeft, Centred);
    totalCells = addCountCells(*LRSubPanel2);
    remarksCell(*LRSubPanel2);
    // The note stands under the total row, in the space the skipped rows leave.
    addCell(*LRSubPanel2, QRectF(0, H + 4, Width, 16),
            {.pixelSize = 12, .alignment = Qt::AlignLeft | Qt::AlignVCenter}, countTexts::Note);
}

void CountLayout::buildHeader(LayoutPanel &header)
{
    TextItem *title = addCell(header, QRectF(0, 2, Width, 28), {.pixelSize = 19}, countTexts::Title);
    title->setCharSpace(10);
    referenceDate = addCell(header, QRectF(0, 36, 300, 20), {.pixelSize = 13, .alignment = Qt::AlignLeft | Qt::AlignVCenter});
    schoolName = addCell(header, QRectF(Width - 300, 36, 300, 20),
                         {.pixelSize = 13, .alignment = Qt::AlignRight | Qt::AlignVCenter, .narrowToFit = true});

    // Each heading spans the same edges as the row cells below it, so the rules line up down the
    // page.
    const struct
    {
        qreal left, right;
        QString text;
    } headings[] = {
        {GradeLeft, ClassLeft, countTexts::GradeHeading},
        {ClassLeft, NameLeft, countTexts::ClassHeading},
        {NameLeft, BoysLeft, countTexts::ClassNameHeading},
        {BoysLeft, GirlsLeft, countTexts::BoysHeading},
        {GirlsLeft, TotalLeft, countTexts::GirlsHeading},
        {TotalLeft, HouseholdsLeft, countTexts::TotalHeading},
        {HouseholdsLeft, RemarksLeft, countTexts::HouseholdsHeading},
        {RemarksLeft, RightEdge, countTexts::RemarksHeading},
    };
    for (const auto &h : headings) {
        TextItem *cell = addCell(header, QRectF(h.left, HeadingTop, h.right - h.left, HeadingHeight), Centred, h.text);
        cell->setLines(Single);
    }
}

} // namespace pelmora
