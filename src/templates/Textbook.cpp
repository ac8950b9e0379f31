// 教科用図書給与証明書: the textbooks a pupil who transfers has received this
// year, for the pupil's grade in DATA!B3. The number of books per subject and
// grade stands in a table beside the printed form (columns outside the print
// area), so a school changes it to the books it adopted. A count cell reads 0
// when the grade receives no book of that subject; the program strikes such
// cells through.
#include "Templates.h"

namespace tpl {

namespace {

struct Block
{
    const char *subject;
    int first, last;        // rows as the sheet numbers them (from 1)
    int counts[6];          // books for grades 1..6
    bool struck = true;     // the program strikes a 0 here through; otherwise 0 shows as ―
};

struct Side
{
    int subject1, subject2, title1, title2, count;   // columns from 0
    std::vector<Block> blocks;
};

struct Certificate
{
    const char *sheet;
    std::vector<int> columnPixels;   // the printed columns
    int years;
    Side left, right;
};

std::string column(int c)
{
    return std::string(1, char('A' + c));
}

void certificate(Book &book, const Certificate &form)
{
    const int printed = int(form.columnPixels.size());
    const int tableColumn = printed + 1;
    const int lastBlockRow = std::max(form.left.blocks.back().last, form.right.blocks.back().last);
    const int rows = lastBlockRow + 5;
    Sheet s(book, form.sheet, tableColumn + 1 + form.years, 50, rows, 20);
    for (int c = 0; c < printed; ++c)
        s.columnPixels(c, c, form.columnPixels[size_t(c)]);
    s.columnPixels(tableColumn, tableColumn, 120);
    s.columnPixels(tableColumn + 1, tableColumn + form.years, 40);
    s.printColumns(printed);
    s.rowPixels(18, lastBlockRow - 1, 24);
    const int P = printed;
    Style none;
    none.ruled = false;

    Style title = none;
    title.size = 16;
    title.bold = true;
    s.text(1, 0, 2, P - 1, "教 科 用 図 書 給 与 証 明 書", title);
    Style right = none;
    right.align = Align::Right;
    right.size = 10;
    s.formula(4, P - 7, 4, P - 1, "IF(" + data(1) + "=\"\",\"　　　　年　　月　　日\"," + eraDate(1) + ")", right);

    Style label = none;
    label.size = 10;
    s.text(6, 0, 6, 2, "児童生徒氏名", label);
    Style name = left(14);
    name.ruled = false;
    name.shrink = true; // a name as long as its fields narrows rather than run under the grade
    s.formula(6, 3, 6, P - 6, shown(2), name);
    s.ruleBelow(6, 3, P - 6);
    s.formula(6, P - 4, 6, P - 1, "IF(" + data(3) + "=\"\",\"第　　学年\",\"第\"&" + data(3) + "&\"学年\")", label);
    s.ruleBelow(6, P - 4, P - 1);

    Style sentence = left(10);
    sentence.ruled = false;
    sentence.wrap = true;
    s.text(8, 0, 9, P - 1, "上記の者に対し、本年度、下記のとおり教科用図書を給与したことを証明します。", sentence);

    const int l1 = P - 9, l2 = P - 8, v1 = P - 7;
    Style value = left(10);
    value.ruled = false;
    s.text(11, l1, 11, l2, "学 校 名", label);
    s.formula(11, v1, 11, P - 1, shown(5), value);
    s.text(12, l1, 12, l2, "電話番号", label);
    s.formula(12, v1, 12, P - 1, shown(6), value);
    s.text(13, l1, 13, l2, "校　　長", label);
    s.formula(13, v1, 13, P - 1, "IF(" + data(7) + "=\"\",\"\"," + data(7) + ")&\"　　　印\"", right);
    for (int r = 11; r <= 13; ++r)
        s.ruleBelow(r, v1, P - 1, LXW_BORDER_HAIR);
    s.text(15, 0, 15, P - 1, "記", [] { Style t; t.ruled = false; t.size = 11; return t; }());

    // The table of the subjects, left and right.
    s.text(16, tableColumn, 16, tableColumn + form.years,
           "学年別の給与冊数（採択した教科書に合わせて直す）", left(8));
    s.text(17, tableColumn, 17, tableColumn, "教科＼学年", small(8));
    for (int g = 1; g <= form.years; ++g)
        s.text(17, tableColumn + g, 17, tableColumn + g, std::to_string(g), small(8));
    int tableRow = 18;
    Style subject = small(8);
    subject.wrap = true;
    for (const Side *side : {&form.left, &form.right}) {
        s.text(17, side->subject1, 17, side->subject2, "教　科", small(8));
        s.text(17, side->title1, 17, side->title2, "書名・発行者", small(8));
        s.text(17, side->count, 17, side->count, "冊数", small(8));
        for (const Block &b : side->blocks) {
            const int r1 = b.first - 1, r2 = b.last - 1;
            s.text(r1, side->subject1, r2, side->subject2, b.subject, subject);
            for (int r = r1; r <= r2; ++r)
                s.box(r, side->title1, r, side->title2);
            // The books of this subject for the pupil's grade, from the table.
            s.text(tableRow, tableColumn, tableRow, tableColumn, b.subject, left(8));
            for (int g = 1; g <= form.years; ++g) {
                Style n = small(8);
                n.numFormat = "0";
                s.number(tableRow, tableColumn + g, b.counts[g - 1], n);
            }
            const std::string range = "$" + column(tableColumn + 1) + "$" + std::to_string(tableRow + 1) + ":$"
                + column(tableColumn + form.years) + "$" + std::to_string(tableRow + 1);
            const std::string books = "IF(" + data(3) + "=\"\",\"\",IFERROR(INDEX(" + range + ",1,VALUE(" + data(3)
                + ")),0))";
            Style count;
            count.size = 12;
            count.numFormat = b.struck ? "0" : "0;-0;\"―\"";
            s.formula(r1, side->count, r2, side->count, books, count);
            ++tableRow;
        }
        s.frame(17, side->subject1, lastBlockRow - 1, side->count);
    }
    s.pageSetup();
    Style foot = left(8);
    foot.ruled = false;
    s.text(lastBlockRow + 1, 0, lastBlockRow + 1, P - 1, "注１　冊数欄に斜線のある教科は、給与していないことを示す。", foot);
    s.text(lastBlockRow + 2, 0, lastBlockRow + 2, P - 1, "注２　転学先の学校に提出してください。", foot);
    s.write();
}

} // namespace

void textbook(Book &book)
{
    dataSheet(book, {"1 証明日（今日の日付）", "2 児童生徒氏名", "3 学年（GAKUNEN）", "4 （使用しない）", "5 学校名",
                     "6 学校の電話番号", "7 校長氏名"});

    // Elementary: count cells G19, G21, G23, G26, G30, G32 and N19, N24, N26, N30, N32.
    certificate(book, {"小",
                       {30, 50, 55, 55, 55, 55, 44, 14, 30, 50, 65, 65, 65, 44},
                       6,
                       {0, 1, 2, 5, 6,
                        {{"国語", 19, 20, {2, 2, 2, 2, 1, 1}},
                         {"書写", 21, 22, {1, 1, 1, 1, 1, 1}},
                         {"社会", 23, 25, {0, 0, 1, 1, 2, 2}},
                         {"地図", 26, 29, {0, 0, 1, 0, 0, 0}},
                         {"算数", 30, 31, {1, 2, 2, 2, 2, 2}},
                         {"理科", 32, 33, {0, 0, 1, 1, 1, 1}},
                         {"外国語", 34, 35, {0, 0, 0, 0, 1, 1}, false},
                         {"道徳", 36, 37, {1, 1, 1, 1, 1, 1}, false}}},
                       {8, 9, 10, 12, 13,
                        {{"生活", 19, 23, {1, 1, 0, 0, 0, 0}},
                         {"音楽", 24, 25, {1, 1, 1, 1, 1, 1}},
                         {"図画工作", 26, 29, {1, 1, 1, 1, 1, 1}},
                         {"家庭", 30, 31, {0, 0, 0, 0, 1, 0}},
                         {"保健", 32, 37, {0, 0, 1, 0, 1, 0}}}}});

    // Junior high: H19, H21, H23, H26, H30, H34, H36, H40, H44 and P19, P21, P23, P26, P30, P35, P41.
    certificate(book, {"中",
                       {30, 55, 42, 42, 42, 42, 42, 40, 12, 30, 55, 50, 50, 50, 50, 40},
                       3,
                       {0, 1, 2, 6, 7,
                        {{"国語", 19, 20, {1, 1, 1}},
                         {"書写", 21, 22, {1, 0, 0}},
                         {"社会\n（地理的分野）", 23, 25, {1, 0, 0}},
                         {"社会\n（歴史的分野）", 26, 29, {1, 0, 0}},
                         {"社会\n（公民的分野）", 30, 33, {0, 0, 1}},
                         {"地図", 34, 35, {1, 0, 0}},
                         {"数学", 36, 39, {1, 1, 1}},
                         {"理科", 40, 43, {1, 1, 1}},
                         {"外国語\n（英語）", 44, 45, {1, 1, 1}}}},
                       {9, 10, 11, 14, 15,
                        {{"音楽（一般）", 19, 20, {1, 1, 0}},
                         {"音楽\n（器楽合奏）", 21, 22, {1, 0, 0}},
                         {"美術", 23, 25, {1, 1, 0}},
                         {"保健体育", 26, 29, {1, 0, 0}},
                         {"技術・家庭\n（技術分野）", 30, 34, {1, 0, 0}},
                         {"技術・家庭\n（家庭分野）", 35, 40, {1, 0, 0}},
                         {"特別の教科\n道徳", 41, 45, {1, 1, 1}}}}});
}

} // namespace tpl
