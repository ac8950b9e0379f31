#pragma once

// The catalog's own texts: each form's one-line summary (listed by
// pelmora-cli) and the catalog's messages.
namespace pelmora::reportCatalogTexts {

inline constexpr const char *RosterSummary = "児童生徒名簿（全学級、男女別、1 ページ 24 名）";
inline constexpr const char *BusSummary = "乗車人員名簿（在籍者、1 ページ 60 名）";
inline constexpr const char *LabelsSummary = "氏名ラベル（A4 ラベル用紙。--preset はラベル設定ファイルの登録番号）";
inline constexpr const char *CountSummary = "児童生徒数集計表（基準日の在籍者数。省略時は今日）";

// %1 the option, %2 what was given.
inline constexpr const char *NotADate = "%1 '%2' は日付ではありません．";
inline constexpr const char *UnknownReport = "不明な帳票です: %1";

} // namespace pelmora::reportCatalogTexts
