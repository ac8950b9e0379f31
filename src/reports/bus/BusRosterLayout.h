#pragma once

#include <QRectF>

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;

// The bus passenger roster's page: A4 portrait, the ruled header form and a
// body of 30 rows × 2 columns, filled column by column. Layout pixels.
struct BusRosterLayout
{
    static constexpr qreal MarginTop = 40;
    static constexpr qreal MarginLeft = 80;
    static constexpr qreal MarginRight = 80;
    static constexpr qreal MarginBottom = 40;
    static constexpr qreal Width = 634; // 794 less the side margins
    static constexpr qreal HeaderHeight = 240;
    static constexpr int Rows = 30;
    static constexpr int Columns = 2;
    static constexpr qreal RowHeight = 26;
    static constexpr qreal ColumnWidth = Width / Columns;

    // Where body cell (column, row), both from 0, lies on the page.
    static QRectF cellRect(int column, int row);

    void build(PageTemplate &page);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *schoolName = nullptr;
    TextItem *schoolPhone = nullptr;
    TextItem *number = nullptr;
    JustifiedText *name = nullptr;
    TextItem *phone = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildCell(GridPanel &grid);
};

} // namespace pelmora
