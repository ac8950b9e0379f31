#pragma once

#include <QtGlobal>

namespace pelmora {

class GridPanel;
class ItemContainer;
class LayoutPanel;
class PageTemplate;
class TextItem;

// The club member list's page: A4 portrait, the club's name and two sets
// of column headings, a body of 2 × 25 member cells filled column by column
// and closed by a rule under its last row. Sizes are layout pixels.
struct ClubListLayout
{
    static constexpr qreal MarginTopBottom = 40;
    static constexpr qreal MarginSides = 80;
    static constexpr qreal Width = 632;
    static constexpr qreal HeaderHeight = 88;
    static constexpr qreal FooterHeight = 33;
    static constexpr qreal CellWidth = 316;
    static constexpr qreal CellHeight = 36;
    static constexpr int Rows = 25;
    static constexpr int Columns = 2;

    void build(PageTemplate &page);

    LayoutPanel *header = nullptr;
    LayoutPanel *body = nullptr;
    LayoutPanel *footer = nullptr;
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *clubName = nullptr;
    TextItem *grade = nullptr;
    TextItem *classCode = nullptr;
    TextItem *seiYomi = nullptr;
    TextItem *meiYomi = nullptr;
    TextItem *sei = nullptr;
    TextItem *mei = nullptr;

private:
    // The four ruled cells of a member or of the headings, from `left`.
    static void addRuledCells(ItemContainer &container, qreal left, qreal top, bool headings);
};

} // namespace pelmora
