#pragma once

// Every text of the MJK export window (TForm_Export).
namespace pelmora::exportTexts {

inline constexpr const char *Caption = "データエクスポート";
inline constexpr const char *Grades = "対象学年";
inline constexpr const char *GradesHint = "出力する対象";
inline constexpr const char *AllGrades = "全学年";
inline constexpr const char *ElementaryTop = "６年のみ";
inline constexpr const char *JuniorHighTop = "３年のみ";
inline constexpr const char *Export = "データ出力";
inline constexpr const char *ExportHint = "デスクトップにCSVファイルを出力する";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *Done = "デスクトップに出力しました。";
inline constexpr const char *DoneAtHome = "ホームフォルダに出力しました（デスクトップのフォルダがありません）。";

// After the export: where the file went, then the file and its pupils.
inline constexpr const char *WrittenFile = "%1（児童生徒 %2件）";
// The rows before the error stay in the file.
inline constexpr const char *Stopped = "出力を中止しました。ファイルは書き換えていません。\n%1";

// The stages shown while the export runs.
inline constexpr const char *StageFindPath = "パスの取得";
inline constexpr const char *StageOpenFile = "ファイルオープン";
inline constexpr const char *StageBuildQuery = "SQL構築";
inline constexpr const char *StageRunQuery = "SQL実行中";
inline constexpr const char *StageWriteRows = "データエクスポート";

} // namespace pelmora::exportTexts
