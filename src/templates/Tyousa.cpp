// 児童調査票: the family's own account of the pupil, one A4 page.
#include "Templates.h"

namespace tpl {

// The label numbers in this list are the item numbers the form reads. shown(3) is 氏名, sex(4) is
// 性別, eraDate(5) is 生年月日, and so on. Inserting or reordering a label moves every later reference.
void tyousa(Book &book)
{
    dataSheet(book, {"1 学校名", "2 ふりがな（姓　名）", "3 氏名（姓　名）", "4 性別（SEX: True 男 / False 女）",
                     "5 生年月日（BIRTHDAY）", "6 住所（地名と住所）", "7 住所２（方書）", "8 地区", "9 登校班",
                     "10 保護者ふりがな（HOGOSYA_YOMI）", "11 保護者氏名（HOGOSYA）", "12 続柄（ZOKUGARA）",
                     "13 電話 自宅（TEL1）", "14 緊急連絡先１ 電話（TEL2）", "15 緊急連絡先１ 名称（TEL2_NAME）",
                     "16 緊急連絡先２ 電話（TEL3）", "17 緊急連絡先２ 名称（TEL3_NAME）", "18 入学前の経歴１（ZENREKI1）",
                     "19 経歴１ 入園・入学（ZENREKI1_IN）", "20 経歴１ 卒園・退園（ZENREKI1_OUT）",
                     "21 入学前の経歴２（ZENREKI2）", "22 経歴２ 入園・入学（ZENREKI2_IN）",
                     "23 経歴２ 卒園・退園（ZENREKI2_OUT）"});

    // Rows covers indices 0 to 57, and the 備考 box ends on row 57, so anything added below needs a
    // larger count.
    const int Rows = 58;
    // Columns run 0 to 35, and every block's right edge is column 35.
    Sheet s(book, "様式", 36, 20, Rows, 18);
    Style none;
    none.ruled = false;
    Style title = none;
    title.size = 16;
    title.bold = true;
    s.text(0, 8, 1, 27, "児　童　調　査　票", title);
    Style school = none;
    school.align = Align::Right;
    school.size = 10;
    // The school name from item 1 shares row 2 with the blank date line. That line takes columns 0
    // to 15 and the name takes columns 18 to 35.
    s.formula(2, 18, 2, 35, shown(1), school);
    Style dated = left(9);
    dated.ruled = false;
    s.text(2, 0, 2, 15, "記入日　　　　年　　月　　日", dated);
    Style heading = left(9);
    heading.bold = true;
    Style vertical;
    vertical.vertical = true;

    // The pupil.
    s.text(3, 0, 6, 1, "児童", vertical);
    s.text(3, 2, 3, 5, "ふりがな", small(8));
    s.formula(3, 6, 3, 23, shown(2), left(8));
    s.text(4, 2, 5, 5, "氏　名");
    Style name = left(14);
    name.shrink = true; // a name as long as its fields narrows rather than run under 性別
    s.formula(4, 6, 5, 23, shown(3), name);
    s.text(3, 24, 5, 26, "性別");
    // The lambda builds a style inline: defaults except a 12-point size.
    s.formula(3, 27, 5, 35, sex(4), [] { Style t; t.size = 12; return t; }());
    s.text(6, 2, 6, 5, "生年月日");
    s.formula(6, 6, 6, 35, eraDate(5, "生"), left(10));
    s.frame(3, 0, 6, 35);

    // Where the family lives.
    s.text(7, 0, 8, 5, "住　所");
    Style address = left(10);
    address.ruled = false;
    address.shrink = true;
    s.formula(7, 6, 7, 35, shown(6), address);
    s.formula(8, 6, 8, 35, shown(7), address);
    // The two unruled address lines get one thin frame, so they read as a single field inside the
    // block frame drawn on row 66.
    s.frame(7, 6, 8, 35, LXW_BORDER_THIN);
    s.text(9, 0, 9, 5, "地　区");
    s.formula(9, 6, 9, 17, shown(8), left(10));
    s.text(9, 18, 9, 23, "登校班");
    Style group = left(10);
    group.shrink = true; // an area and a group number as long as their fields
    s.formula(9, 24, 9, 35, shown(9), group);
    s.frame(7, 0, 9, 35);

    // The guardian and the numbers to call.
    s.text(10, 0, 12, 1, "保護者", vertical);
    s.text(10, 2, 10, 5, "ふりがな", small(8));
    s.formula(10, 6, 10, 23, shown(10), left(8));
    s.text(11, 2, 12, 5, "氏　名");
    s.formula(11, 6, 12, 23, shown(11), left(13));
    s.text(10, 24, 12, 26, "続柄");
    s.formula(10, 27, 12, 35, shown(12), [] { Style t; t.size = 10; return t; }());
    // Size 7 lets the vertical 連絡先 fit within rows 13 to 15.
    s.text(13, 0, 15, 1, "連絡先", [] { Style t; t.vertical = true; t.size = 7; return t; }());
    s.text(13, 2, 13, 7, "自宅電話");
    s.formula(13, 8, 13, 35, shown(13), left(10));
    // For i = 0, row 14 shows phone item 14 and name item 15. For i = 1, row 15 shows items 16 and
    // 17.
    for (int i = 0; i < 2; ++i) {
        const int r = 14 + i;
        s.text(r, 2, r, 7, i == 0 ? "緊急連絡先１" : "緊急連絡先２", small(8));
        s.formula(r, 8, r, 20, shown(14 + 2 * i), left(10));
        s.text(r, 21, r, 24, "連絡先名", small(8));
        s.formula(r, 25, r, 35, shown(15 + 2 * i), left(9));
    }
    s.frame(10, 0, 15, 35);

    // Family, filled in by hand.
    s.text(17, 0, 17, 35, "家族構成（本人を除く同居の家族）", heading);
    // The five column spans cover 0 to 35 with no gap, and both the headings and the seven blank
    // rows (19 to 25) use them.
    const int cols[][2] = {{0, 3}, {4, 11}, {12, 18}, {19, 29}, {30, 35}};
    const char *const heads[] = {"続柄", "氏　名", "生年月日", "職業・勤務先・学校名", "備考"};
    for (int i = 0; i < 5; ++i)
        s.text(18, cols[i][0], 18, cols[i][1], heads[i], small(8));
    for (int r = 19; r <= 25; ++r)
        for (const auto &c : cols)
            s.box(r, c[0], r, c[1]);
    s.frame(17, 0, 25, 35);

    // Before school: the periods as era year and month.
    s.text(27, 0, 27, 35, "入学前の経歴（保育所・幼稚園等）", heading);
    s.text(28, 0, 28, 17, "期　　間", small(8));
    s.text(28, 18, 28, 35, "園名・施設名", small(8));
    for (int i = 0; i < 2; ++i) {
        const int r = 29 + i;
        // For i = 0, row 29 reads dates 19 and 20 and place 18. For i = 1, row 30 reads 22, 23 and
        // 21.
        const int from = 19 + 3 * i, to = 20 + 3 * i;
        // When both dates are empty their concatenation is "", so the cell shows a lone ～.
        // Otherwise it shows the two era months joined by ～.
        s.formula(r, 0, r, 17,
                  "IF(" + data(from) + "&" + data(to) + "=\"\",\"～\"," + eraMonth(from) + "&\"～\"&" + eraMonth(to) + ")",
                  left(9));
        s.formula(r, 18, r, 35, shown(18 + 3 * i), left(9));
    }
    // The third period row is for hand entry and starts from the same lone ～ as an empty formula
    // row.
    s.text(31, 0, 31, 17, "～", left(9));
    s.box(31, 18, 31, 35);
    s.frame(27, 0, 31, 35);

    // A sketch of the way to school.
    s.text(33, 0, 33, 35, "自宅付近の略図（通学路・目印となる建物など）", heading);
    s.box(34, 0, 47, 35);
    s.frame(33, 0, 47, 35);

    s.text(49, 0, 49, 35, "健康上の注意（アレルギー・持病・既往症など）", heading);
    s.box(50, 0, 52, 35);
    s.frame(49, 0, 52, 35);

    s.text(54, 0, 54, 35, "備考（学校に伝えておきたいこと）", heading);
    s.box(55, 0, 57, 35);
    s.frame(54, 0, 57, 35);

    // Page setup is applied before the sheet is written.
    s.pageSetup();
    s.write();
}

} // namespace tpl
