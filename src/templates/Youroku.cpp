/*
 * Builds the 指導要録 workbook. It adds one data sheet of 25 numbered items, then the 様式１ and 様式２ form
 * sheets for both elementary and junior-high schools. All four forms read the same data sheet, so
 * a label's number here is the number the forms pass to data and shown.
 */
#include "Templates.h"

namespace tpl {

void youroku(Book &book)
{
    // Item 2 (学年) chooses which grade column shows the class, number, principal and teacher. Item
    // 1 (入学年度) seeds each grade's school year.
    dataSheet(book, {"1 入学年度（NENDO）",
                     "2 学年（GAKUNEN）",
                     "3 学級（CLASS）",
                     "4 出席番号（BANGOU）",
                     "5 ふりがな 姓（SEI_YOMI）",
                     "6 ふりがな 名（MEI_YOMI）",
                     "7 氏名 姓（SEI）",
                     "8 氏名 名（MEI）",
                     "9 生年月日（BIRTHDAY）",
                     "10 性別（SEX: True 男 / False 女）",
                     "11 現住所（地名と住所）",
                     "12 保護者ふりがな（HOGOSYA_YOMI）",
                     "13 保護者氏名（HOGOSYA）",
                     "14 入学前の経歴１ 期間",
                     "15 入学前の経歴１ 園名・学校名",
                     "16 入学前の経歴２ 期間",
                     "17 入学前の経歴２ 園名・学校名",
                     "18 転入学年月日（MOVEIN_DATE）",
                     "19 転入学の事由（MOVEIN_REASON）",
                     "20 前在学校名（LAST_SCHOOL）",
                     "21 前在学校所在地（LAST_SCHOOL_AD）",
                     "22 学校名",
                     "23 学校所在地",
                     "24 校長氏名",
                     "25 学級担任者氏名"});
    yourokuForm1(book, Elementary);
    yourokuForm1(book, JuniorHigh);
    yourokuForm2(book, Elementary);
    yourokuForm2(book, JuniorHigh);
}

} // namespace tpl
