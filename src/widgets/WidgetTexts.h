#pragma once

// Every text the data-aware widgets show of their own.
namespace pelmora::widgetTexts {

// Message boxes.
inline constexpr const char *BoxTitle = "Pelmora";
// As Qt's own Japanese question boxes have them, with the key that answers.
inline constexpr const char *Yes = "はい(&Y)";
inline constexpr const char *No = "いいえ(&N)";

// The data navigator: each button's face and hint.
inline constexpr const char *FirstGlyph = "|◀";
inline constexpr const char *FirstHint = "先頭のデータへ移動";
inline constexpr const char *PriorGlyph = "◀";
inline constexpr const char *PriorHint = "前のデータへ移動";
inline constexpr const char *NextGlyph = "▶";
inline constexpr const char *NextHint = "次のデータへ移動";
inline constexpr const char *LastGlyph = "▶|";
inline constexpr const char *LastHint = "最後のデータへ移動";
inline constexpr const char *InsertGlyph = "＋";
inline constexpr const char *InsertHint = "データを挿入";
inline constexpr const char *DeleteGlyph = "－";
inline constexpr const char *DeleteHint = "データを削除";
inline constexpr const char *EditGlyph = "▲";
inline constexpr const char *EditHint = "データを編集";
inline constexpr const char *PostGlyph = "✓";
inline constexpr const char *PostHint = "編集内容を確定";
inline constexpr const char *CancelGlyph = "×";
inline constexpr const char *CancelHint = "編集を取り消し";
inline constexpr const char *RefreshGlyph = "↻";
inline constexpr const char *RefreshHint = "データを最新の状態に更新";
inline constexpr const char *NavigatorDeleteQuestion = "このデータを削除しますか？";

// A saved workbook the desktop could not open; %1 the file.
inline constexpr const char *NoSpreadsheetProgram =
    "ブックを表計算ソフトで開けませんでした。表計算ソフトが入っていないか、この種類のファイルを開くように設定されていません。\n\n"
    "ファイルは次の場所に保存されています。\n%1";

// The data grid.
inline constexpr const char *GridDeleteQuestion = "選択した行のデータを削除しますか？";

// The keyword search box.
inline constexpr const char *SearchBox = "検索";
inline constexpr const char *Search = "検索";
inline constexpr const char *ClearFilter = "絞込解除";
inline constexpr const char *Keyword = "キーワード：";

// The era date edit.
inline constexpr const char *DayExample = "例 2026/4/1";
inline constexpr const char *MonthExample = "例 2026/4";
inline constexpr const char *YearExample = "例 2026";
inline constexpr const char *CalendarHint = "カレンダーから選ぶ";

// The photo frame's menu.
inline constexpr const char *CopyPhoto = "コピー";
inline constexpr const char *PastePhoto = "貼り付け";

} // namespace pelmora::widgetTexts
