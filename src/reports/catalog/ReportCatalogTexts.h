/*
 * UTF-8 literals: a one-line summary of each form, and the error templates the catalog fills with
 * QString::arg, %1 first.
 */
#pragma once

// The catalog's own texts: each form's one-line summary (listed by
// pelmora-cli) and the catalog's messages.
namespace pelmora::reportCatalogTexts {

inline constexpr const char *RosterSummary = "児童生徒名簿（全学級、男女別、1 ページ 24 名）";
// Sixty a page matches the roster layout's 30 rows by 2 columns.
inline constexpr const char *BusSummary = "乗車人員名簿（在籍者、1 ページ 60 名）";
inline constexpr const char *LabelsSummary = "氏名ラベル（A4 ラベル用紙。--preset はラベル設定ファイルの登録番号）";
// Its note matches dateOption, which uses today when --date is empty or absent.
inline constexpr const char *CountSummary = "児童生徒数集計表（基準日の在籍者数。省略時は今日）";
inline constexpr const char *DistrictSummary = "地区名簿（地区別、1 世帯 1 行。住所・電話 または 登校班）";
inline constexpr const char *CompletionSummary = "全課程修了者通知書（最高学年、卒業証書番号順、1 ページ 30 名）";
inline constexpr const char *GraduatesSummary = "卒業生台帳（最高学年、卒業証書番号順、1 ページ 15 名）";
inline constexpr const char *PtaSummary = "ＰＴＡ役員名簿（役職順、役職内は学年・学級順、1 ページ 30 名）";
inline constexpr const char *WalkingSummary = "登校班名簿（地区別、1 班 1 行。現年度 または 新年度確認用）";

// %1 the option, %2 what was given.
inline constexpr const char *NotADate = "%1 '%2' は日付ではありません．";
// %1 the option, %2 what was given, %3 the words it takes.
inline constexpr const char *NotAChoice = "%1 '%2' は %3 のいずれかで指定してください．";
inline constexpr const char *CertificateSummary = "在学証明書（--pupil の児童生徒、一般用または --transfer で転学用）";
inline constexpr const char *NameSheetSummary = "学級別名票（全学級または --class の学級、記入欄つき）";
inline constexpr const char *PhotosSummary = "顔写真一覧（全学級、1 ページ 21 名）";

// NotAnId covers --pupil text that is not a whole number or is below 1; MissingPupil takes no
// arguments and covers an absent or empty --pupil.
inline constexpr const char *NotAnId = "%1 '%2' は児童生徒の ID ではありません．";
inline constexpr const char *MissingPupil = "--pupil で児童生徒の ID を指定してください．";
inline constexpr const char *CleaningSummary = "清掃班名簿（班ごと、1 ページ 15 名）";
inline constexpr const char *ClubSummary = "部活動等名簿（1 部活動等、1 ページ 50 名）";
// Used for any --club text that toInt cannot read, empty included.
inline constexpr const char *NotAClubId = "%1 '%2' は部活動等の ID（整数）ではありません．";
inline constexpr const char *UnknownReport = "不明な帳票です: %1";

} // namespace pelmora::reportCatalogTexts
