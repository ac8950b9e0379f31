#pragma once

#include "reports/namesheet/NameSheetSettings.h"

#include <QRectF>

namespace pelmora {

class FieldItem;
class FieldSource;
class GridPanel;
class ItemContainer;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;

// The class name sheet's page: A4 portrait, a header with the title, the
// class and its teacher and the heading row, and a body grid of one pupil a
// row. Twelve narrow entry cells follow the name in the heading and in
// every row; the settings merge them into wider columns, raise the heading
// row and choose the row count and the notation. Sizes are layout pixels.
struct NameSheetLayout
{
    static constexpr qreal MarginTop = 72;
    static constexpr qreal MarginLeft = 80;
    static constexpr qreal MarginRight = 72;
    static constexpr qreal MarginBottom = 72;
    static constexpr qreal Width = 642;        // 794 less the side margins
    static constexpr qreal Height = 979;       // 1123 less the top and bottom margins
    static constexpr qreal HeaderHeight = 80;  // with the smallest heading row
    static constexpr qreal HeadingTop = 59;
    static constexpr qreal NumberWidth = 33;
    static constexpr qreal NameWidth = 130;
    static constexpr qreal EntryLeft = NumberWidth + NameWidth;
    static constexpr int EntryCells = 12;

    explicit NameSheetLayout(const NameSheetSettings &settings);

    qreal headerHeight() const { return HeaderHeight + m_settings.extraHeadingHeight(); }
    // Every row alike: the body's height shared out, whole pixels a row.
    int rowHeight() const;
    // Where grid row `row` (from 0) lies on the page.
    QRectF rowRect(int row) const;
    // Where entry cell `cell` (from 0) of a row or of the heading lies across the page.
    static qreal entryCellLeft(int cell);
    // Whether entry cell `cell` closes a column with a rule on its right.
    bool closesColumn(int cell) const;

    void build(PageTemplate &page, const FieldSource *pupils);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *LRTitle = nullptr;
    TextItem *className = nullptr;
    TextItem *teacherName = nullptr;

    FieldItem *number = nullptr;
    TextItem *eldestMark = nullptr;
    JustifiedText *name = nullptr;
    JustifiedText *reading = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid, const FieldSource *pupils);
    void placeNames();
    // The twelve entry cells of the heading or of a row, `height` high.
    void addEntryCells(ItemContainer &container, qreal top, qreal height, bool ruledBelow) const;

    NameSheetSettings m_settings;
};

} // namespace pelmora
