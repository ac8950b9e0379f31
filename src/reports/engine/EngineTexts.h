#pragma once

namespace pelmora::engineTexts {

// The page engine's own messages, shown to the user as they stand.
inline constexpr const char *PageRangeInvalid = "印刷ページ範囲が正しくありません．";
inline constexpr const char *NotAnInteger = "'%1' は整数ではありません";
inline constexpr const char *PreviewWhilePrinting = "プリンタが印刷中のため、プレビューを開始できません．";
inline constexpr const char *GridCellTooSmall = "グリッドのセルが小さすぎます（10 ピクセル未満）．";
inline constexpr const char *NothingToPrint = "印刷対象データがありません．";
inline constexpr const char *PrintStartFailed = "印刷を開始できませんでした．";
// The written pages could not take their photos as stored.
inline constexpr const char *PdfNotRewritable = "PDF ファイルに写真を埋め込めませんでした．";

} // namespace pelmora::engineTexts
