// 指導要録 様式１（学籍に関する記録）: one A4 page.
#include "Templates.h"

namespace tpl {

namespace {

// Surrounds text with double quotes so it can sit in a formula as a string literal.
std::string quoted(const std::string &text) { return "\"" + text + "\""; }

// The pupil's value in the column of grade g only (class, number, principal, teacher).
std::string inGrade(int g, int row)
{
    // Only the column whose grade equals item 2 shows the value, and every other grade gets "".
    // For a pupil in grade 3, only the g = 3 cell shows item 3 or 4.
    return "IF(" + data(2) + "=" + std::to_string(g) + "," + shown(row) + ",\"\")";
}

} // namespace

void yourokuForm1(Book &book, const SchoolKind &kind)
{
    const int Columns = 36;
    Sheet s(book, kind.elementary ? "小1" : "中1", Columns, 20, 55, 20);
    const int n = kind.years;
    Style none;
    none.ruled = false;
    Style vertical;
    vertical.vertical = true;
    vertical.size = 10;
    Style unruledLeft = left();
    unruledLeft.ruled = false;

    Style note = left(8);
    note.ruled = false;
    s.text(0, 0, 0, 11, "様式１（学籍に関する記録）", note);
    Style title = none;
    title.size = 13;
    title.bold = true;
    s.text(1, 0, 2, 11, std::string(kind.school) + kind.pupil + "指導要録", title);
    Style sub = none;
    sub.size = 10;
    s.text(3, 0, 3, 11, "（学籍に関する記録）", sub);

    // 区分／学年 with the class and number in the pupil's grade.
    const int w = 18 / n;
    s.text(1, 12, 1, 17, "区分＼学年");
    s.text(2, 12, 2, 17, "学級");
    s.text(3, 12, 3, 17, "整理番号");
    for (int g = 1; g <= n; ++g) {
        const int c = 18 + (g - 1) * w;
        s.text(1, c, 1, c + w - 1, std::to_string(g));
        s.formula(2, c, 2, c + w - 1, inGrade(g, 3));
        s.formula(3, c, 3, c + w - 1, inGrade(g, 4));
    }
    s.frame(1, 12, 3, 35);

    // The pupil.
    s.text(5, 0, 12, 1, kind.pupil, vertical);
    s.text(5, 2, 5, 5, "ふりがな", small(8));
    // 姓 and 名 are joined with a full-width space. The cell stays blank only when both are empty.
    s.formula(5, 6, 5, 25, "IF(" + data(5) + "&" + data(6) + "=\"\",\"\"," + data(5) + "&\"　\"&" + data(6) + ")",
              left(8));
    s.text(6, 2, 8, 5, "氏　名");
    // A name as long as its fields narrows rather than run under 性別.
    Style name = left(14);
    name.shrink = true;
    s.formula(6, 6, 8, 25, "IF(" + data(7) + "&" + data(8) + "=\"\",\"\"," + data(7) + "&\"　\"&" + data(8) + ")",
              name);
    s.text(5, 26, 8, 28, "性別");
    Style big;
    big.size = 12;
    s.formula(5, 29, 8, 35, sex(10), big);
    s.text(9, 2, 10, 5, "生年月日");
    s.formula(9, 6, 10, 35, eraDate(9, "生"), left(10));
    s.text(11, 2, 12, 5, "現住所");
    Style address = left(10);
    address.wrap = true;
    s.formula(11, 6, 12, 35, shown(11), address);

    // The guardian.
    s.text(13, 0, 18, 1, "保護者", vertical);
    s.text(13, 2, 13, 5, "ふりがな", small(8));
    s.formula(13, 6, 13, 35, shown(12), left(8));
    s.text(14, 2, 16, 5, "氏　名");
    s.formula(14, 6, 16, 35, shown(13), left(14));
    s.text(17, 2, 18, 5, "現住所");
    // The guardian's address is never copied. When the pupil's address (item 11) is filled, the
    // cell says it is the same as the pupil's, and otherwise it stays blank.
    s.formula(17, 6, 18, 35, "IF(" + data(11) + "=\"\",\"\"," + quoted(std::string(kind.pupil) + "の欄に同じ") + ")",
              address);
    s.frame(5, 0, 18, 35);

    Style label;
    label.wrap = true;
    // Pre-entry history: two lines of period and place. Each box is two
    // rows high, so a place as long as its field (50 bytes and "在園")
    // wraps onto a second line inside it.
    Style history = unruledLeft;
    history.wrap = true;
    s.text(19, 0, 22, 5, "入学前の経歴", label);
    // Line one pairs period item 14 (columns 6 to 20) with place item 15 (columns 21 to 35), and
    // line two uses items 16 and 17.
    s.formula(19, 6, 20, 20, shown(14), history);
    s.formula(19, 21, 20, 35, shown(15), history);
    s.formula(21, 6, 22, 20, shown(16), history);
    s.formula(21, 21, 22, 35, shown(17), history);
    s.frame(19, 6, 22, 35, LXW_BORDER_THIN);

    s.text(23, 0, 26, 5, "入学・編入学", label);
    s.text(23, 6, 24, 35, "　　　　年　　月　　日　　第１学年　入学", unruledLeft);
    s.text(25, 6, 26, 35, "　　　　　　　　　　　　　第　　学年　編入学", unruledLeft);
    s.frame(23, 6, 26, 35, LXW_BORDER_THIN);

    // Move-in: its day, then the school left and why.
    s.text(27, 0, 30, 5, "転 入 学", label);
    // With no move-in date (item 18), the blank wording is printed for hand entry. Otherwise the
    // era date replaces the blank date part.
    s.formula(27, 6, 28, 35,
              "IF(" + data(18) + "=\"\",\"　　　　年　　月　　日　　第　　学年　転入学\"," + eraDate(18)
                  + "&\"　　第　　学年　転入学\")",
              unruledLeft);
    Style detail = left(8);
    detail.ruled = false;
    detail.wrap = true;
    s.formula(29, 6, 30, 35,
              "IF(" + data(18) + "=\"\",\"\",\"前在学校　\"&" + data(20) + "&IF(" + data(21) + "=\"\",\"\",\"（\"&"
                  + data(21) + "&\"）\")&IF(" + data(19) + "=\"\",\"\",\"　事由　\"&" + data(19) + "))",
              detail);
    s.frame(27, 6, 30, 35, LXW_BORDER_THIN);

    s.text(31, 0, 34, 5, "転学・退学等", label);
    s.text(31, 6, 32, 35, "（　　　　年　　月　　日）", unruledLeft);
    s.text(33, 6, 34, 35, "　　　　年　　月　　日", unruledLeft);
    s.frame(31, 6, 34, 35, LXW_BORDER_THIN);

    s.text(35, 0, 36, 5, "卒　　業");
    s.text(35, 6, 36, 35, "　　　　年　　月　　日", left());
    s.text(37, 0, 39, 5, "進 学 先");
    s.box(37, 6, 39, 35);

    Style smallLabel = small(8);
    smallLabel.wrap = true;
    s.text(40, 0, 43, 5, "学 校 名\n及 び\n所 在 地\n（分校名・所在地等）", smallLabel);
    s.formula(40, 6, 41, 35, shown(22), left(11));
    s.formula(42, 6, 43, 35, shown(23), address);
    // The outer frame around rows 19 to 43 is drawn after the thin inner frames of each entry.
    s.frame(19, 0, 43, 35);

    // By school year: the year, the principal and the homeroom teacher.
    const int y = 30 / n;
    s.text(45, 0, 45, 5, "年　　度");
    s.text(46, 0, 46, 5, "区分＼学年");
    s.text(47, 0, 50, 5, "校長氏名印");
    s.text(51, 0, 54, 5, "学級担任者\n氏　名　印", label);
    Style person;
    person.wrap = true;
    person.top = true;
    for (int g = 1; g <= n; ++g) {
        const int c = 6 + (g - 1) * y;
        // Grade g's year is the entry year plus g − 1, so g = 3 uses entry year + 2. The cell is
        // blank when item 1 is empty.
        s.formula(45, c, 45, c + y - 1,
                  "IF(" + data(1) + "=\"\",\"\"," + schoolYear("(" + data(1) + "+" + std::to_string(g - 1) + ")") + ")",
                  small(8));
        s.text(46, c, 46, c + y - 1, std::to_string(g));
        // The principal and teacher appear only under the pupil's current grade, because inGrade
        // blanks every other column.
        s.formula(47, c, 50, c + y - 1, inGrade(g, 24), person);
        s.formula(51, c, 54, c + y - 1, inGrade(g, 25), person);
    }
    s.frame(45, 0, 54, 35);

    s.pageSetup();
    s.write();
}

} // namespace tpl
