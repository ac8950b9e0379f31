#pragma once

// The catalog's own texts: each form's one-line summary (listed by
// pelmora-cli) and the catalog's messages.
namespace pelmora::reportCatalogTexts {

inline constexpr const char *RosterSummary = "児童生徒名簿（全学級、男女別、1 ページ 24 名）";
inline constexpr const char *CountSummary = "児童生徒数集計表（基準日の在籍者数。省略時は今日）";
inline constexpr const char *CleaningSummary = "清掃班名簿（班ごと、1 ページ 15 名）";
inline constexpr const char *ClubSummary = "部活動等名簿（1 部活動等、1 ページ 50 名）";

// %1 the option, %2 what was given.
inline constexpr const char *NotADate = "%1 '%2' は日付ではありません．";
inline constexpr const char *NotAClubId = "%1 '%2' は部活動等の ID（整数）ではありません．";
inline constexpr const char *UnknownReport = "不明な帳票です: %1";

} // namespace pelmora::reportCatalogTexts
