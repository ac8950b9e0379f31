// 児童生徒健康診断票（一般）: one A4 page, a column for each school year.
#include "Templates.h"

namespace tpl {

namespace {

// One examined item: its label over up to three label columns and the rows it takes.
struct Item
{
    const char *group;      // first label column, or nullptr when the label spans all three
    const char *label;
    const char *detail;     // third label column, or nullptr
    int lines;
};

} // namespace

void kenshin(Book &book)
{
    // Each label carries the number of the DATA row it lands on, so data(3) is the name, data(5)
    // the birthday and data(7) the entry year.
    dataSheet(book, {"1 学級（CLASS）", "2 出席番号（BANGOU）", "3 氏名（姓と名）", "4 性別（SEX: True 男 / False 女）",
                     "5 生年月日（BIRTHDAY）", "6 学校名", "7 入学年度（NENDO）"});

    const int Rows = 40;
    // 36 columns of 20 pixels: columns 0 to 11 hold the labels, and columns 12 to 35 hold six
    // years of 4 columns each.
    Sheet s(book, "様式", 36, 20, Rows, 26);
    Style none;
    none.ruled = false;
    Style title = none;
    title.size = 14;
    title.bold = true;
    s.text(0, 0, 1, 35, "児童生徒健康診断票（一般）", title);
    s.rowPixels(0, 1, 20);

    // The pupil.
    s.text(2, 0, 3, 3, "氏　名");
    Style name = left(13);
    name.shrink = true;
    s.formula(2, 4, 3, 15, shown(3), name);
    s.text(2, 16, 3, 18, "性別");
    Style sexStyle;
    sexStyle.size = 11;
    s.formula(2, 19, 3, 21, sex(4), sexStyle);
    s.text(2, 22, 3, 25, "生年月日");
    s.formula(2, 26, 3, 35, eraDate(5, "生"), left(9));
    s.text(4, 0, 4, 3, "学校の名称", small(8));
    s.formula(4, 4, 4, 21, shown(6), left(10));
    s.text(4, 22, 4, 25, "学級・番号", small(8));
    s.formula(4, 26, 4, 35,
              "IF(" + data(1) + "&" + data(2) + "=\"\",\"\"," + data(1) + "&\"組　\"&" + data(2) + "&\"番\")",
              left(9));
    // The medium frame is drawn after the ruled boxes, so the header's outline thickens over their
    // thin rules.
    s.frame(2, 0, 4, 35);

    const Item items[] = {
        {nullptr, "年　　齢", nullptr, 1},
        {nullptr, "年　　度", nullptr, 1},
        {nullptr, "身長（cm）", nullptr, 1},
        {nullptr, "体重（kg）", nullptr, 1},
        {nullptr, "栄 養 状 態", nullptr, 1},
        {nullptr, "脊柱・胸郭・四肢", nullptr, 1},
        {"視力", "右", "裸眼", 1},
        {"視力", "右", "矯正", 1},
        {"視力", "左", "裸眼", 1},
        {"視力", "左", "矯正", 1},
        {nullptr, "眼の疾病及び異常", nullptr, 1},
        {"聴力", "右", nullptr, 1},
        {"聴力", "左", nullptr, 1},
        {nullptr, "耳鼻咽頭疾患", nullptr, 1},
        {nullptr, "皮 膚 疾 患", nullptr, 1},
        {"結核", "疾病及び異常", nullptr, 1},
        {"結核", "指導区分", nullptr, 1},
        {"心臓", "臨床医学的検査\n（心電図等）", nullptr, 1},
        {"心臓", "疾病及び異常", nullptr, 1},
        {"尿", "蛋白", "第１次", 1},
        {"尿", "糖", "第１次", 1},
        {"尿", "その他の検査", nullptr, 1},
        {nullptr, "その他の疾病\n及び異常", nullptr, 2},
        {"学校医", "所　見", nullptr, 2},
        {"学校医", "月　日", nullptr, 1},
        {nullptr, "事 後 措 置", nullptr, 2},
        {nullptr, "備　　考", nullptr, 3},
    };
    const int yearWidth = 4;   // six years from column 12
    Style label = small(8);
    label.wrap = true;
    int r = 6;
    for (size_t i = 0; i < std::size(items); ++i) {
        const Item &it = items[i];
        const int last = r + it.lines - 1;
        // A group label spans all of its rows.
        if (it.group && (i == 0 || !items[i - 1].group || std::string(items[i - 1].group) != it.group)) {
            int span = 0;
            for (size_t j = i; j < std::size(items) && items[j].group && std::string(items[j].group) == it.group; ++j)
                span += items[j].lines;
            s.text(r, 0, r + span - 1, 2, it.group, label);
        }
        // Grouped labels start after the three group columns; labels without a group start at
        // column 0.
        const int c0 = it.group ? 3 : 0;
        if (it.detail) {
            // The same label over its two details (右 over 裸眼 and 矯正).
            if (i == 0 || !items[i - 1].detail || std::string(items[i - 1].label) != it.label)
                s.text(r, c0, std::string(it.group) == "視力" ? r + 1 : r, 6, it.label, label);
            s.text(r, 7, last, 11, it.detail, label);
        } else {
            s.text(r, c0, last, 11, it.label, label);
        }
        for (int y = 0; y < 6; ++y) {
            const int c = 12 + y * yearWidth;
            if (std::string(it.label) == "年　　度") {
                // The year of each column; a junior high school uses three.
                std::string f = "IF(" + data(7) + "=\"\",\"\"," + schoolYear("(" + data(7) + "+" + std::to_string(y) + ")")
                    + ")";
                // The last three characters of the school name decide: a name ending in 中学校 leaves
                // year columns 4 to 6 empty.
                if (y >= 3)
                    f = "IF(RIGHT(" + data(6) + ",3)=\"中学校\",\"\"," + f + ")";
                s.formula(r, c, last, c + yearWidth - 1, f, small(8));
            } else if (std::string(it.label) == "年　　齢") {
                s.text(r, c, last, c + yearWidth - 1, "歳", [] { Style t = small(8); t.align = Align::Right; return t; }());
            } else {
                s.box(r, c, last, c + yearWidth - 1);
            }
        }
        r = last + 1;
    }
    s.frame(6, 0, r - 1, 35);
    // The 27 items take 32 rows, rows 6 to 37, so r ends at 38 and rows 38 and 39 below get 20
    // pixels.
    if (r < Rows)
        s.rowPixels(r, Rows - 1, 20);
    s.pageSetup();
    s.write();
}

} // namespace tpl
