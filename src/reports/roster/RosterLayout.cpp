/*
 * Builds the class roster's page: a header with the year, title, class and teacher on its first
 * line and ruled column headings below, and a one-column grid of 24 pupil rows. One column table
 * places both the headings and the row cells, and the helpers third and half stack two or three
 * cells within a column. Number and the phone cells are bound to the pupils source and fill
 * themselves; the report must set the other cells' text for each pupil.
 */
#include "reports/roster/RosterLayout.h"

#include "reports/common/LayoutCells.h"
#include "reports/engine/FieldItem.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/JustifiedText.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PageTemplate.h"
#include "reports/engine/VariableText.h"
#include "reports/roster/RosterTexts.h"

namespace pelmora {

namespace {

using enum LineStyle;

// Left edge and width of each column, shared by the headings and the rows.
struct Column
{
    qreal left;
    qreal width;
};
// The widths add up to the page width: 26 + 124 + 70 + 72 + 80 + 120 + 80 + 76 + 56 = 704, each
// left edge being the one before plus its width.
constexpr Column NumberCol{0, 26};
constexpr Column NameCol{26, 124};
constexpr Column BirthdayCol{150, 70};
constexpr Column ParentsCol{220, 72};
constexpr Column SiblingsCol{292, 80};
constexpr Column AddressCol{372, 120};
constexpr Column DistrictCol{492, 80};
constexpr Column PhoneCol{572, 76};
constexpr Column ContactCol{648, 56};

// The headings take the lower part of the header, in two or three levels.
constexpr qreal HeadingTop = 34;
// 108 − 34 = 74 pixels of heading.
constexpr qreal HeadingHeight = RosterLayout::HeaderHeight - HeadingTop;

QRectF columnRect(Column c, qreal top, qreal height)
{
    return QRectF(c.left, top, c.width, height);
}

// The upper, middle and lower thirds of a row or a heading.
QRectF third(Column c, qreal top, qreal height, int index)
{
    // The lower third takes the remainder of the rounding: a 74-high heading splits 24, 24, 26 and
    // a 38-high row 12, 12, 14.
    const qreal step = std::floor(height / 3);
    const qreal from = top + index * step;
    const qreal to = index == 2 ? top + height : from + step;
    return QRectF(c.left, from, c.width, to - from);
}

QRectF half(Column c, qreal top, qreal height, int index)
{
    // The lower half likewise takes any odd pixel; 74 splits 37 and 37, 38 splits 19 and 19.
    const qreal step = std::floor(height / 2);
    return index == 0 ? QRectF(c.left, top, c.width, step) : QRectF(c.left, top + step, c.width, height - step);
}

TextItem *heading(ItemContainer &header, const QRectF &rect, const QString &text, int pixelSize = 12)
{
    // A heading is ruled on every side; the phone headings pass 11 in place of the default 12.
    TextItem *item = addCell(header, rect, {.pixelSize = pixelSize}, text);
    item->setLines(Single);
    return item;
}

} // namespace

QRectF RosterLayout::rowRect(int row)
{
    // Row 0 starts at y = 44 + 108 = 152 and each row 38 further, at x 45, 704 wide.
    return QRectF(MarginLeft, MarginTop + HeaderHeight + row * RowHeight, Width, RowHeight);
}

void RosterLayout::build(PageTemplate &page, const FieldSource *pupils)
{
    PageSetup &setup = page.setup();
    setup.orientation = PageOrientation::Portrait;
    setup.margins = QMarginsF(MarginLeft, MarginTop, MarginRight, MarginBottom);
    setup.title = rosterTexts::Caption;

    LRLayoutPanel1 = page.addLayoutPanel(PanelAlign::Top, HeaderHeight);
    buildHeader(*LRLayoutPanel1);

    LRLayoutPanel2 = page.addLayoutPanel(PanelAlign::Client);
    // 24 rows of 38 make the grid 912 high.
    LRGridPanel1 = LRLayoutPanel2->addGridPanel(QRectF(0, 0, Width, Rows * RowHeight));
    LRGridPanel1->setRowCount(Rows);
    LRGridPanel1->setColCount(1);
    LRGridPanel1->setPrintDirection(PrintDirection::Horizontal);
    // The row cells rule their tops but not their bottoms, since the next row's top rule serves,
    // so the grid's own bottom border closes the page's last row.
    LRGridPanel1->borders().bottom = Single; // the closing rule
    buildRow(*LRGridPanel1, pupils);
}

void RosterLayout::buildHeader(LayoutPanel &header)
{
    const CellStyle firstLine{.pixelSize = 16, .alignment = Qt::AlignLeft | Qt::AlignVCenter};
    CellStyle firstLineValue = firstLine;
    firstLineValue.narrowToFit = true;
    // The class heading is spaced out; a special-support class's name is long.
    LRNendo = addCell(header, QRectF(0, 2, 100, 24), firstLine);
    LRTitle = addCell(header, QRectF(100, 2, 180, 24), {.pixelSize = 16});
    LRClass = addCell(header, QRectF(290, 2, 246, 24), firstLineValue);
    LRClass->setCharSpace(5);
    addCell(header, QRectF(536, 2, 66, 24), firstLine, rosterTexts::TeacherLabel);
    teacherName = addCell(header, QRectF(602, 2, 102, 24), firstLineValue);

    const qreal top = HeadingTop;
    const qreal h = HeadingHeight;
    heading(header, columnRect(NumberCol, top, h), rosterTexts::NumberHeading);
    heading(header, half(NameCol, top, h, 0), rosterTexts::ReadingHeading);
    heading(header, half(NameCol, top, h, 1), rosterTexts::NameHeading);
    heading(header, columnRect(BirthdayCol, top, h), rosterTexts::BirthdayHeading);
    heading(header, half(ParentsCol, top, h, 0), rosterTexts::FatherHeading);
    heading(header, half(ParentsCol, top, h, 1), rosterTexts::MotherHeading);
    heading(header, columnRect(SiblingsCol, top, h), rosterTexts::SiblingsHeading);
    heading(header, columnRect(AddressCol, top, h), rosterTexts::AddressHeading);
    heading(header, third(DistrictCol, top, h, 0), rosterTexts::DistrictHeading);
    heading(header, third(DistrictCol, top, h, 1), rosterTexts::WalkingGroupHeading);
    // The club heading is the one heading the layout hands out, through LRItem11.
    LRItem11 = heading(header, third(DistrictCol, top, h, 2), rosterTexts::ClubCaption);
    heading(header, third(PhoneCol, top, h, 0), rosterTexts::PhoneHeading, 11);
    heading(header, third(PhoneCol, top, h, 1), rosterTexts::Emergency1Heading, 11);
    heading(header, third(PhoneCol, top, h, 2), rosterTexts::Emergency2Heading, 11);
    heading(header, columnRect(ContactCol, top, h), rosterTexts::ContactHeading);
}

void RosterLayout::buildRow(GridPanel &grid, const FieldSource *pupils)
{
    const qreal h = RowHeight;
    // Number is bound to BANGOU and fills itself from the pupils source; most other row cells are
    // text the report sets.
    number = addCell<FieldItem>(grid, columnRect(NumberCol, 0, h), {.pixelSize = 13});
    number->setDataSource(pupils);
    number->setDataField(QStringLiteral("BANGOU"));
    setRules(number, Single, Single, Single, None);
    // The eldest mark sits in the number cell's top-right corner, at x = 26 − 9 = 17, 8 × 9.
    eldestMark = addCell(grid, QRectF(NumberCol.width - 9, 1, 8, 9),
                         {.pixelSize = 8, .alignment = Qt::AlignRight | Qt::AlignTop});

    const CellStyle spread{.pixelSize = 11, .alignment = Qt::AlignVCenter, .hMargin = 6};
    // The reading takes the top 16 pixels of the name column and the name the remaining 38 − 16 =
    // 22.
    reading = addCell<JustifiedText>(grid, QRectF(NameCol.left, 0, NameCol.width, 16), spread);
    // The half rule below the reading parts it from the name; the name adds no rule above.
    setRules(reading, Single, None, Single, Half);
    name = addCell<JustifiedText>(grid, QRectF(NameCol.left, 16, NameCol.width, h - 16),
                                  {.pixelSize = 13, .alignment = Qt::AlignVCenter, .hMargin = 6});
    setRules(name, None, None, Single, None);

    birthday = addCell(grid, columnRect(BirthdayCol, 0, h), {.pixelSize = 12, .hMargin = 1});
    setRules(birthday, Single, None, Single, None);

    // Father and mother share the column, 19 pixels each, parted by a half rule below the father.
    father = addCell<JustifiedText>(grid, half(ParentsCol, 0, h, 0), {.pixelSize = 12, .alignment = Qt::AlignVCenter, .hMargin = 6});
    setRules(father, Single, None, Single, Half);
    mother = addCell<JustifiedText>(grid, half(ParentsCol, 0, h, 1), {.pixelSize = 12, .alignment = Qt::AlignVCenter, .hMargin = 6});
    setRules(mother, None, None, Single, None);

    // Three lines to a cell, top-aligned. A longer text (an address with a
    // building's name, many siblings) shrinks to fit, and past the smallest
    // legible size ends its last line in "…".
    const CellStyle running{.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignTop, .hMargin = 3, .vMargin = 4,
                            .family = kProportionalMinchoFamily, .shrinkLimit = kSmallestLegiblePixelSize};
    siblings = addCell<VariableText>(grid, columnRect(SiblingsCol, 0, h), running);
    setRules(siblings, Single, None, Single, None);
    address = addCell<VariableText>(grid, columnRect(AddressCol, 0, h), running);
    setRules(address, Single, None, Single, None);

    const CellStyle small{.pixelSize = 11, .alignment = Qt::AlignVCenter, .hMargin = 2};
    // District, walking group and club stack in thirds of 12, 12 and 14, parted by half rules.
    district = addCell<JustifiedText>(grid, third(DistrictCol, 0, h, 0), small);
    setRules(district, Single, None, Single, Half);
    walkingGroup = addCell<JustifiedText>(grid, third(DistrictCol, 0, h, 1), small);
    setRules(walkingGroup, None, None, Single, Half);
    club = addCell<JustifiedText>(grid, third(DistrictCol, 0, h, 2), small);
    setRules(club, None, None, Single, None);

    const char *phoneFields[] = {"TEL1", "TEL2", "TEL3"};
    const char *nameFields[] = {"TEL1_NAME", "TEL2_NAME", "TEL3_NAME"};
    // Each phone number and its contact name share a third of their columns: only the first third
    // is ruled above, and the first two are ruled below by half rules.
    for (int i = 0; i < 3; ++i) {
        const LineStyle top = i == 0 ? Single : None;
        const LineStyle bottom = i < 2 ? Half : None;
        phones[i] = addCell<FieldItem>(grid, third(PhoneCol, 0, h, i),
                                       {.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter, .hMargin = 2,
                                        .narrowToFit = true});
        phones[i]->setDataSource(pupils);
        phones[i]->setDataField(QString::fromLatin1(phoneFields[i]));
        setRules(phones[i], top, None, Single, bottom);
        phoneNames[i] = addCell<FieldItem>(grid, third(ContactCol, 0, h, i),
                                           {.pixelSize = 11, .alignment = Qt::AlignLeft | Qt::AlignVCenter,
                                            .hMargin = 3, .family = kProportionalMinchoFamily, .narrowToFit = true});
        phoneNames[i]->setDataSource(pupils);
        phoneNames[i]->setDataField(QString::fromLatin1(nameFields[i]));
        setRules(phoneNames[i], top, None, Single, bottom);
    }
}

} // namespace pelmora
