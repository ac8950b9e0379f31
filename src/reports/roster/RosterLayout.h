#pragma once

#include <QRectF>

namespace pelmora {

class FieldItem;
class FieldSource;
class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;
class VariableText;

// The roster's page: A4 portrait, a header with the first line and the
// two-level column headings, and a body grid of 24 pupils, one a row.
// Sizes are layout pixels.
struct RosterLayout
{
    static constexpr qreal MarginTop = 44;
    static constexpr qreal MarginLeft = 45;
    static constexpr qreal MarginRight = 45;
    static constexpr qreal MarginBottom = 40;
    static constexpr qreal Width = 704; // 794 less the side margins
    static constexpr qreal HeaderHeight = 108;
    static constexpr int Rows = 24;
    static constexpr qreal RowHeight = 38;

    // Where grid row `row` (from 0) lies on the page.
    static QRectF rowRect(int row);

    // Builds the page into `page`; the bound cells read from `pupils`.
    void build(PageTemplate &page, const FieldSource *pupils);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *LRNendo = nullptr;
    TextItem *LRTitle = nullptr;
    TextItem *LRClass = nullptr;
    TextItem *teacherName = nullptr;
    TextItem *LRItem11 = nullptr; // the club caption

    FieldItem *number = nullptr;
    TextItem *eldestMark = nullptr;
    JustifiedText *reading = nullptr;
    JustifiedText *name = nullptr;
    TextItem *birthday = nullptr;
    JustifiedText *father = nullptr;
    JustifiedText *mother = nullptr;
    VariableText *siblings = nullptr;
    VariableText *address = nullptr;
    JustifiedText *district = nullptr;
    JustifiedText *walkingGroup = nullptr;
    JustifiedText *club = nullptr;
    FieldItem *phones[3] = {};
    FieldItem *phoneNames[3] = {};

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid, const FieldSource *pupils);
};

} // namespace pelmora
