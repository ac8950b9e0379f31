#pragma once

#include "reports/count/CountCells.h"

#include <QRectF>

namespace pelmora {

class GridPanel;
class ItemContainer;
class LayoutPanel;
class PageTemplate;
class SubPanel;
class TextItem;

// The count cells of one row layout: boys, girls and total each with its
// bracket, and the households.
struct CountCellItems
{
    TextItem *boys = nullptr, *boysBracket = nullptr;
    TextItem *girls = nullptr, *girlsBracket = nullptr;
    TextItem *total = nullptr, *totalBracket = nullptr;
    TextItem *households = nullptr;

    void show(const CountCellTexts &texts) const;
};

// The summary's page: A4 portrait, margins 72, a header of 92 px with the
// title, the reference date, the school name and the column headings, and
// a body grid of 41 rows of 20 px. The grid's own layout is the class row;
// two sub panels are the subtotal and the total row (with the note under it).
struct CountLayout
{
    static constexpr qreal Margin = 72;
    static constexpr qreal Width = 650; // 794 less the margins
    static constexpr qreal HeaderHeight = 92;
    static constexpr int Rows = 41;
    static constexpr qreal RowHeight = 20;

    // Column edges, shared by the headings and every row layout; the
    // subtotal and total labels span grade, class and class name.
    static constexpr qreal GradeLeft = 0, ClassLeft = 30, NameLeft = 60, BoysLeft = 170, GirlsLeft = 250,
                           TotalLeft = 330, HouseholdsLeft = 410, RemarksLeft = 470;
    // Within a count column: the number, then its bracket.
    static constexpr qreal NumberWidth = 44, BracketWidth = 36;

    // Where grid row `row` (from 0) lies on the page.
    static QRectF rowRect(int row);

    void build(PageTemplate &page);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    GridPanel *LRGridPanel1 = nullptr;
    SubPanel *LRSubPanel1 = nullptr;       // subtotal row
    SubPanel *LRSubPanel2 = nullptr;       // total row

    TextItem *referenceDate = nullptr;
    TextItem *schoolName = nullptr;

    TextItem *grade = nullptr;
    TextItem *classCode = nullptr;
    TextItem *className = nullptr;
    CountCellItems classCells;

    TextItem *subtotalLabel = nullptr;
    CountCellItems subtotalCells;

    TextItem *totalLabel = nullptr;
    CountCellItems totalCells;

private:
    void buildHeader(LayoutPanel &header);
    static CountCellItems addCountCells(ItemContainer &row);
};

} // namespace pelmora
