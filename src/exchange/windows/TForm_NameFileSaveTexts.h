#pragma once

// Every text of the textbook roster export window (TForm_NameFileSave).
namespace pelmora::nameFileTexts {

inline constexpr const char *Caption = "教科書システム用名簿ファイル出力";
inline constexpr const char *Purpose = "教科書システムの名簿取り込み用のデータを作成します．";
inline constexpr const char *PerClass = "指定されたフォルダの中に、学級ごとに名簿ファイルを作成します．";
inline constexpr const char *ChooseFolder = "保存先フォルダを指定してください．";
inline constexpr const char *FolderLabel = "保存先：";
inline constexpr const char *Browse = "参照...";
inline constexpr const char *BrowseTitle = "名簿データ出力フォルダの選択";
inline constexpr const char *Save = "ファイル出力";
inline constexpr const char *Cancel = "キャンセル";

// After the export; %1 the folder written into.
inline constexpr const char *NoClasses = "学級のある児童生徒がいないため、名簿ファイルは出力しませんでした。\n%1";
// %1 how many files, %2 the first (" 〜 " the last), %3 the folder.
inline constexpr const char *Done = "名簿ファイルを %1件出力しました（%2）。\n%3";
inline constexpr const char *FileRange = "%1 〜 %2";

} // namespace pelmora::nameFileTexts
