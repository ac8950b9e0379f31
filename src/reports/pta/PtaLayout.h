#pragma once

#include "reports/common/ListPage.h"

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;

// The PTA officer roster's page: A4 portrait, a header with the school
// year, the title and the school, the column headings, and 30 officers a
// page, one a row. Sizes are layout pixels.
struct PtaLayout
{
    static constexpr qreal Margin = 60;
    static constexpr qreal Width = 674;
    static constexpr qreal HeaderHeight = 90;
    static constexpr qreal HeadingTop = 62;
    static constexpr int Rows = 30;
    static constexpr qreal RowHeight = 30;

    static ListPage listPage();
    static QRectF rowRect(int row) { return listPage().rowRect(row); }

    void build(PageTemplate &page);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *LRNendo = nullptr;
    TextItem *LRSchoolName = nullptr;

    JustifiedText *role = nullptr;
    TextItem *gradeClass = nullptr;
    JustifiedText *pupil = nullptr;
    JustifiedText *guardian = nullptr;
    TextItem *phone = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid);
};

} // namespace pelmora
