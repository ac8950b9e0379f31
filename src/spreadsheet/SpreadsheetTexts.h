#pragma once

namespace pelmora::spreadsheetTexts {

inline constexpr const char *NotAReference = "セル範囲「%1」を読み取れません。";
inline constexpr const char *WorkbookNotWritten = "ブックを作成できませんでした（%1）。";
inline constexpr const char *SheetName = "Sheet1";

} // namespace pelmora::spreadsheetTexts
