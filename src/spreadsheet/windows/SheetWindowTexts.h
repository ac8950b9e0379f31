#pragma once

// The texts of the spreadsheet module's windows.
namespace pelmora::sheetWindowTexts {

// %1 the file
inline constexpr const char *ReplaceQuestion = "「%1」はすでにあります。置き換えますか？";
// %1 the file; for the caller's status bar
inline constexpr const char *SavedAt = "%1 に保存しました。";
inline constexpr const char *NoPrinter = "印刷できるプリンタがありません．";

} // namespace pelmora::sheetWindowTexts
