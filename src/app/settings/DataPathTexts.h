#pragma once

// Texts of the data folder check, shown by whichever front end asked.
namespace pelmora::dataPathTexts {

inline constexpr const char *CreateQuestion = "%1は存在しません。作成しますか？";
inline constexpr const char *CannotCreate = "%1 が作成できませんでした．\n基本設定をやり直してください．";
inline constexpr const char *Declined = "データフォルダが正しく設定されていません．\r\n基本設定をやり直してください．";

} // namespace pelmora::dataPathTexts
