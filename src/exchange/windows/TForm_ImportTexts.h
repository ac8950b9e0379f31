#pragma once

// Every text of the MJK import window (TForm_Import).
namespace pelmora::importTexts {

inline constexpr const char *Caption = "MJKデータの取り込み";
inline constexpr const char *PathLabel = "インポートするファイル：";
inline constexpr const char *Browse = "参照";
inline constexpr const char *Run = "実行";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *SourceLabel = "元データ：";
inline constexpr const char *StepLabel = "変換処理データ：";
inline constexpr const char *DialogTitle = "インポートするファイルの選択";
inline constexpr const char *TextFilter = "テキストファイル (*.txt)";
inline constexpr const char *CsvFilter = "CSVファイル (*.csv)";

// After the import; %1 the counts registered.
inline constexpr const char *Finished = "取り込みが終わりました（登録：%1）";
// %1 values cut to their width, %2 rows not taken; the places follow in a message.
inline constexpr const char *NotesCounted = "。切り詰めた値 %1 件、取り込まなかった行 %2 件";
inline constexpr const char *Stopped = "取り込みを中止しました（登録済み：%1）";

} // namespace pelmora::importTexts
