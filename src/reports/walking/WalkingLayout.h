#pragma once

#include "reports/common/ListPage.h"

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;
class VariableText;

// The walking-group roster's page: A4 landscape, a header with the school
// year, the title, the area and the column headings, and a body grid of 10
// rows of 62, a group a row; a group whose members need more lines than a
// row holds takes further rows. Sizes are layout pixels.
struct WalkingLayout
{
    static constexpr qreal MarginTop = 72;
    static constexpr qreal MarginSide = 72;
    static constexpr qreal MarginBottom = 36;
    static constexpr qreal Width = 979; // 1123 less the side margins
    static constexpr qreal HeaderHeight = 56;
    static constexpr qreal HeadingTop = 32;
    static constexpr int Rows = 10;
    static constexpr qreal RowHeight = 62;

    static ListPage listPage();
    static QRectF rowRect(int row) { return listPage().rowRect(row); }

    void build(PageTemplate &page);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *LRNendo = nullptr;
    TextItem *LRGrades = nullptr;
    TextItem *LRTitle = nullptr;
    TextItem *LRArea = nullptr;

    JustifiedText *area = nullptr;
    TextItem *han = nullptr;
    TextItem *leaderClass = nullptr;
    JustifiedText *leaderName = nullptr;
    TextItem *leaderDistrict = nullptr;
    VariableText *members = nullptr;
    TextItem *meetingPlace = nullptr;
    TextItem *meetingTime = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid);
};

} // namespace pelmora
