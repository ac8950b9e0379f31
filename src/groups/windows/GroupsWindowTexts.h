/*
 * Texts of the group windows, grouped by the window that shows them. Each %n is filled with
 * QString::arg.
 */
#pragma once

// The texts of the group assignment windows.
namespace pelmora::groupsWindowTexts {

// The close button text shared by these windows.
inline constexpr const char *Close = "閉じる";

// 新年度学級名入力
inline constexpr const char *NewClassCaption = "新年度学級名入力";
inline constexpr const char *GradeLabel = "学年：";
inline constexpr const char *ApplyNewClass = "新組確定";
inline constexpr const char *ApplyNewClassHint = "新しい学級名を適用する";
// The new-class window's guide, which says that 新組確定 copies 新組 into 組.
inline constexpr const char *NewClassGuide =
    "学年単位で新年度の学級名を登録します．\n"
    "「新組」に新年度の学級名を入力してください．\n"
    "学年全員分の入力ができたら、「新組確定」ボタンを\n"
    "押してください．\n"
    "「新組」の内容が「組」に転記されます．\n"
    "「組」「新組」の内容は、「新組確定」を実行するまで\n"
    "データベースに保存されます．";
inline constexpr const char *ClassColumn = "組";
inline constexpr const char *NumberColumn = "番号";
inline constexpr const char *SeiColumn = "姓";
inline constexpr const char *MeiColumn = "名";
inline constexpr const char *NewClassColumn = "新組";
// %1 is the count that newClassAssignment::apply returns.
inline constexpr const char *NewClassesMoved = "新組確定：%1 名を新しい学級に移しました。";

// 学級別清掃班設定 / 学級別部活動設定
inline constexpr const char *CleaningCaption = "学級別清掃班設定";
inline constexpr const char *ClubSetCaption = "学級別部活動設定";
inline constexpr const char *ClassLabel = "学級：";
inline constexpr const char *TeacherLabel = "担任：";
inline constexpr const char *GroupIdColumn = "班ID";
inline constexpr const char *GroupColumn = "清掃班";
inline constexpr const char *RoleIdColumn = "役割ID";
inline constexpr const char *RoleColumn = "役割分担";
inline constexpr const char *AreaColumn = "清掃区域";
inline constexpr const char *ClubIdColumn = "部活動等ID";
inline constexpr const char *ClubColumn = "部活動等";
inline constexpr const char *GroupChoice = "%1　%2";

// 清掃区域の交代
inline constexpr const char *ExchangeCaption = "清掃区域の交代";
inline constexpr const char *ExchangeButton = "上下の表で選択されている行の清掃場所等を入れ替える";
// %1 and %2 are the names of the two groups that were exchanged.
inline constexpr const char *Exchanged = "「%1」と「%2」の担当職員・集合場所・清掃場所を入れ替えました。";
inline constexpr const char *SameGroup = "上下で同じ清掃班が選択されています。入れ替えは行いませんでした。";

// 部活動等名簿作成
inline constexpr const char *MemberListCaption = "部活動等名簿作成";
inline constexpr const char *ClubsLabel = "部活動等：";
inline constexpr const char *MembersLabel = "部員：";
inline constexpr const char *ClubNameColumn = "部活動等名称";
inline constexpr const char *PrintList = "部活動名簿印刷";
inline constexpr const char *PrintListHint = "表示している部活動等の名簿を印刷する";
inline constexpr const char *ExportList = "名簿エクスポート";
inline constexpr const char *ExportListHint = "表示している名簿をエクセルに出力する";
inline constexpr const char *ExportDialogTitle = "名簿エクスポート";
inline constexpr const char *ExportFilter = "Excel ブック (*.xlsx)";
// %1 becomes the base name of the suggested workbook file.
inline constexpr const char *ExportFileName = "%1.xlsx";
// %1 is the member count and %2 is the file written.
inline constexpr const char *Exported = "%1 名をファイル「%2」に書き出しました。";
inline constexpr const char *NothingToPrint = "印刷対象データがありません．";
// Six headings, one for each ClubMember field in declaration order: grade, class, sei, mei, and
// the two readings.
inline constexpr const char *MemberColumns[] = {"年", "組", "氏", "名", "せい", "めい"};

} // namespace pelmora::groupsWindowTexts
