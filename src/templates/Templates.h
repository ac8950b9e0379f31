#pragma once

#include "FormSheet.h"

#include <string>
#include <vector>

// Pelmora's own form templates. Each workbook has the sheet DATA, whose
// column B the program fills (column A names each row), and form sheets
// whose cells refer to it.
namespace tpl {

// DATA: one label per row from row 1, column B left empty.
void dataSheet(Book &book, const std::vector<std::string> &labels);

void youroku(Book &book);      // DATA, 小1, 中1, 小2, 中2
void kenshin(Book &book);      // DATA, 様式
void tyousa(Book &book);       // DATA, 様式
void textbook(Book &book);     // DATA, 小, 中

// The two school kinds a form is drawn for.
struct SchoolKind
{
    bool elementary;
    int years;              // 6 or 3
    const char *pupil;      // 児童 / 生徒
    const char *school;     // 小学校 / 中学校
};
inline const SchoolKind Elementary{true, 6, "児童", "小学校"};
inline const SchoolKind JuniorHigh{false, 3, "生徒", "中学校"};

void yourokuForm1(Book &book, const SchoolKind &kind);
void yourokuForm2(Book &book, const SchoolKind &kind);

} // namespace tpl
