#pragma once

// Texts of the MJK import's own messages and of its summary, which the import
// window and pelmora-cli import both show.
namespace pelmora::mjkImportTexts {

inline constexpr const char *DryRunStopped = "試行を中止しました（データベースには何も書き込んでいません）。";
inline constexpr const char *StoppedNothingKept = "取り込みを中止しました。登録したデータはありません。";
// %1 the counts whose commit succeeded.
inline constexpr const char *StoppedKept = "取り込みを中止しました。中止までに登録したデータ（%1）はそのまま残っています。";

inline constexpr const char *NotShiftJis =
    "ファイルがShift_JISではありません（UTF-8 のようです）。"
    "Shift_JIS（CP932）で保存し直したファイルを選んでください。何も取り込んでいません。";

// %1 the file's size, %2 the largest size taken, both in MB.
inline constexpr const char *FileTooLarge =
    "ファイルが大きすぎます（%1 MB）。取り込めるのは %2 MB までです。MJK から書き出した名簿のファイルか確かめてください。";
// %1 the largest size taken, in MB: a pipe or a device that gives more.
inline constexpr const char *StreamTooLarge =
    "ファイルが大きすぎます（%1 MB を超えています）。取り込めるのは %1 MB までです。MJK から書き出した名簿のファイルか確かめてください。";
// %1 how many columns the header names, %2 the most taken.
inline constexpr const char *TooManyColumns =
    "見出しの列が多すぎます（%1 列）。取り込めるのは %2 列までです。MJK から書き出した名簿のファイルか確かめてください。";

// %1 how many, %2 the list of places.
inline constexpr const char *CutValues = "欄の幅に収まらず、切り詰めて登録した値 %1 件：%2";
inline constexpr const char *SkippedRows = "取り込まなかった行（「姓」が空欄、または生年月日が日付にならない）%1 件：%2";
// %1 the line of the file, %2 the column.
inline constexpr const char *NotePlace = "%1 行目「%2」";
// %1 how many more are not named.
inline constexpr const char *MoreNotes = "ほか %1 件";
inline constexpr const char *NoteSeparator = "、";
inline constexpr const char *BirthDateColumns = "生・年・月・日";
inline constexpr const char *GuardianColumns = "氏２・名（父）・名（母）";
inline constexpr const char *GuardianYomiColumns = "うじ２・名（ちち）・名（はは）";

} // namespace pelmora::mjkImportTexts
