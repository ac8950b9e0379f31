#pragma once

// Every text of the processing-year dialog (TForm_Input).
namespace pelmora::inputTexts {

inline constexpr const char *Caption = "処理年度の設定";
inline constexpr const char *Year = "処理年度：";
inline constexpr const char *Suffix = "年";
inline constexpr const char *Example = "例）2026　令和8";
inline constexpr const char *Ok = "OK";
inline constexpr const char *Cancel = "キャンセル";

} // namespace pelmora::inputTexts
