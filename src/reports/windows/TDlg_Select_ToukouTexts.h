#pragma once

// Every text of the walking-group roster's choice (TDlg_Select_Toukou).
namespace pelmora::selectToukouTexts {

inline constexpr const char *Caption = "登校班名簿の選択";
inline constexpr const char *CurrentYearButton = "現年度登校班名簿";
inline constexpr const char *NextYearButton = "新年度確認用";
inline constexpr const char *CancelButton = "キャンセル";

} // namespace pelmora::selectToukouTexts
