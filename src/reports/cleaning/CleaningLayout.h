#pragma once

#include <QtGlobal>

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;

// The cleaning group roster's page: A4 portrait, margins of 72, a header
// with the group's name, count, teacher, meeting place and area and the
// column headings, and a body of 15 member rows. Sizes are layout pixels.
struct CleaningLayout
{
    static constexpr qreal Margin = 72;
    static constexpr qreal Width = 648;
    static constexpr qreal HeaderHeight = 232;
    static constexpr int Rows = 15;
    static constexpr qreal RowHeight = 49;

    void build(PageTemplate &page);

    LayoutPanel *LRLayoutPanel1 = nullptr;   // header
    LayoutPanel *LRLayoutPanel2 = nullptr;   // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *groupName = nullptr;
    TextItem *memberCount = nullptr;
    TextItem *teacher = nullptr;
    TextItem *meetingPlace = nullptr;
    TextItem *area = nullptr;

    TextItem *gradeClass = nullptr;
    JustifiedText *reading = nullptr;
    JustifiedText *name = nullptr;
    TextItem *role = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid);
};

} // namespace pelmora
