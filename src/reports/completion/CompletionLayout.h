#pragma once

#include "reports/common/ListPage.h"

namespace pelmora {

class GridPanel;
class JustifiedText;
class LayoutPanel;
class PageTemplate;
class TextItem;
class VariableText;

// The completion notice's page, and in register form the graduate
// register's: A4 portrait, margins 60, a header with the title, the school
// and the column heads, and a grid of 30 rows of 30 (register: 15 of 60).
struct CompletionLayout
{
    static constexpr qreal Margin = 60;
    static constexpr qreal Width = 672;
    static constexpr qreal HeaderHeight = 98;
    static constexpr qreal BodyHeight = 903;
    static constexpr int NoticeRows = 30;
    static constexpr int RegisterRows = 15;

    static qreal rowHeight(bool registerForm) { return registerForm ? 60 : 30; }
    static ListPage listPage(bool registerForm);
    static QRectF rowRect(int row, bool registerForm) { return listPage(registerForm).rowRect(row); }

    void build(PageTemplate &page, bool registerForm);

    LayoutPanel *LRLayoutPanel1 = nullptr; // header
    LayoutPanel *LRLayoutPanel2 = nullptr; // body
    GridPanel *LRGridPanel1 = nullptr;

    TextItem *LRVTitle = nullptr;
    TextItem *LRSchoolName = nullptr;

    TextItem *LRDBItem1 = nullptr; // the diploma number
    JustifiedText *LRJname = nullptr;
    TextItem *LRSex = nullptr;
    TextItem *LRBirthday = nullptr;
    VariableText *LRVAddress = nullptr;
    JustifiedText *LRJhogosya = nullptr;

private:
    void buildHeader(LayoutPanel &header);
    void buildRow(GridPanel &grid, qreal height);
};

} // namespace pelmora
