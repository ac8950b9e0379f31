#pragma once

#include "reports/common/ListPage.h"

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;

// The district roster's page: A4 portrait, a header with the school year,
// the title and the district, the column headings, and a body grid of 40
// households, one a row. Sizes are layout pixels.
struct DistrictLayout
{
    static constexpr qreal Margin = 72;
    static constexpr qreal Width = 650; // 794 less the side margins
    static constexpr qreal HeaderHeight = 72;
    static constexpr qreal HeadingTop = 44;
    static constexpr int Rows = 40;
    static constexpr qreal RowHeight = 22;

    static ListPage listPage();
    // Where grid row `row` (from 0) lies on the page.
    static QRectF rowRect(int row) { return listPage().rowRect(row); }

    void build(PageTemplate &page);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *LRNendo = nullptr;
    TextItem *LRTitle = nullptr;
    TextItem *LRTiku = nullptr;
    TextItem *LRHead1 = nullptr; // 住所 or 登校班
    TextItem *LRHead2 = nullptr; // 電話番号 or 備考

    TextItem *number = nullptr;
    JustifiedText *guardian = nullptr;
    JustifiedText *mother = nullptr;
    JustifiedText *eldest = nullptr;
    TextItem *gradeClass = nullptr;
    TextItem *siblings = nullptr;          // a short text, left-aligned
    JustifiedText *siblingsLong = nullptr; // a long one, narrowed to fit
    TextItem *address = nullptr;           // one line, or the walking group
    TextItem *addressLines[2] = {};        // or two smaller lines
    TextItem *phone = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid);
};

} // namespace pelmora
