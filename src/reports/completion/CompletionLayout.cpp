/*
 * Builds the completion notice's page on ListPage and fills its header and one grid row. build()
 * keeps the header, body and grid panels ListPage creates. It then lays out the title, the school
 * name and one ruled head per column, and the row's cells on the same column edges. registerForm
 * chooses between 30 rows of 30 and 15 rows of 60, and the row height sets the address text's
 * size.
 */
#include "reports/completion/CompletionLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/completion/CompletionTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/VariableText.h"

namespace pelmora {

namespace {

using enum LineStyle;

struct Column
{
    qreal left;
    qreal width;
    const char *heading;
};
// Neighbouring heads share their rule: each starts on its left neighbour's
// right edge.
constexpr Column NumberCol{0, 65, completionTexts::NumberHeading};
constexpr Column NameCol{64, 105, completionTexts::NameHeading};
constexpr Column SexCol{168, 33, completionTexts::SexHeading};
constexpr Column BirthdayCol{200, 81, completionTexts::BirthdayHeading};
constexpr Column AddressCol{280, 217, completionTexts::AddressHeading};
constexpr Column GuardianCol{496, 89, completionTexts::GuardianHeading};
constexpr Column RemarksCol{584, 88, completionTexts::RemarksHeading};
// outer() tests by position: NumberCol starts at 0 and RemarksCol ends at 584 + 88 = 672, the page
// width, so only these two get single outer rules.
constexpr Column Columns[] = {NumberCol, NameCol, SexCol, BirthdayCol, AddressCol, GuardianCol, RemarksCol};

constexpr qreal HeadTop = 72;
constexpr qreal HeadHeight = 25;
// The address text inside its cell, relative to the row.
constexpr qreal AddressTextLeft = 285;
constexpr qreal AddressTextWidth = 209;

QRectF cell(const Column &c, qreal height)
{
    return QRectF(c.left, 0, c.width, height);
}

bool outer(const Column &c, bool left)
{
    return left ? c.left == 0 : c.left + c.width >= CompletionLayout::Width;
}

} // namespace

ListPage CompletionLayout::listPage(bool registerForm)
{
    return {.margins = QMarginsF(Margin, Margin, Margin, Margin),
            .title = completionTexts::Caption,
            .headerHeight = HeaderHeight,
            .width = Width,
            .rows = registerForm ? RegisterRows : NoticeRows,
            .rowHeight = rowHeight(registerForm)};
}

void CompletionLayout::build(PageTemplate &page, bool registerForm)
{
    ListPage list = listPage(registerForm);
    list.build(page);
    LRLayoutPanel1 = list.header;
    LRLayoutPanel2 = list.body;
    LRGridPanel1 = list.grid;
    buildHeader(*LRLayoutPanel1);
    buildRow(*LRGridPanel1, list.rowHeight);
}

void CompletionLayout::buildHeader(LayoutPanel &header)
{
    LRVTitle = addCell(header, QRectF(200, 8, 297, 25), {.pixelSize = 17});
    LRVTitle->setWordWrap(true);
    LRSchoolName = addCell(header, QRectF(480, 40, 185, 17),
                           {.pixelSize = 15, .alignment = Qt::AlignRight | Qt::AlignVCenter, .narrowToFit = true});
    for (const Column &c : Columns) {
        TextItem *head = addCell(header, QRectF(c.left, HeadTop, c.width, HeadHeight), {.pixelSize = 13}, c.heading);
        // Rules go top, left, right, bottom: a head has a single top rule and single outer sides,
        // with half inner sides and a half bottom.
        setRules(head, Single, outer(c, true) ? Single : Half, outer(c, false) ? Single : Half, Half);
    }
}

void CompletionLayout::buildRow(GridPanel &grid, qreal h)
{
    const auto frame = [&grid, h](const Column &c, const CellStyle &style) {
        TextItem *item = addCell(grid, cell(c, h), style);
        // A row cell has a half top rule and no bottom rule, so the rule between two rows is the
        // lower row's top.
        setRules(item, Half, outer(c, true) ? Single : Half, outer(c, false) ? Single : Half, None);
        return item;
    };
    const CellStyle centred{.pixelSize = 13};
    const CellStyle spread{.pixelSize = 13, .alignment = Qt::AlignVCenter, .hMargin = 6};

    LRDBItem1 = frame(NumberCol, centred);
    // Name and guardian print an empty ruled frame, with a JustifiedText on the same rectangle
    // drawn over it to carry the text.
    frame(NameCol, {});
    LRJname = addCell<JustifiedText>(grid, cell(NameCol, h), spread);
    LRSex = frame(SexCol, centred);
    LRBirthday = frame(BirthdayCol, {.pixelSize = 13, .narrowToFit = true});
    frame(AddressCol, {}); // LRAddress: the frame of the address text
    // Two lines of the address in a notice row, four in the register's; a
    // longer one shrinks inside the row rather than run over its rule.
    const qreal top = h > 30 ? 8 : 2;
    LRVAddress = addCell<VariableText>(grid, QRectF(AddressTextLeft, top, AddressTextWidth, h - 2 * top),
                                       {.pixelSize = h > 30 ? 13 : 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                        .family = kProportionalMinchoFamily,
                                        .shrinkLimit = kSmallestLegiblePixelSize});
    frame(GuardianCol, {});
    LRJhogosya = addCell<JustifiedText>(grid, cell(GuardianCol, h), spread);
    frame(RemarksCol, {}); // LRBikou stays empty
}

} // namespace pelmora
