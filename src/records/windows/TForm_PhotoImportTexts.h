/*
 * The bulk photo import window's captions, button labels, dialog titles, file filter, table column
 * titles and messages, as UTF-8 literals in one namespace.
 */
#pragma once

// Every text of the bulk photo import window (TForm_PhotoImport).
namespace pelmora::photoImportWindowTexts {

inline constexpr const char *Caption = "写真一括取り込み";
inline constexpr const char *SourceLabel = "取り込み元（フォルダまたは zip）：";
inline constexpr const char *ChooseFolder = "フォルダ...";
inline constexpr const char *ChooseZip = "zip...";
inline constexpr const char *FolderDialogTitle = "写真のフォルダの選択";
inline constexpr const char *ZipDialogTitle = "写真の zip ファイルの選択";
// Uses the Qt file dialog filter form, a description followed by the pattern in parentheses.
inline constexpr const char *ZipFilter = "zip ファイル (*.zip)";
inline constexpr const char *MatchTitle = "ファイル名";
// Each match-mode label carries a sample file name showing the expected naming.
inline constexpr const char *MatchNumber = "学年-組-出席番号（3-1-07.jpg）";
inline constexpr const char *MatchId = "児童生徒ID（1234.jpg）";
inline constexpr const char *Replace = "写真のある児童生徒も新しい写真に置き換える";
inline constexpr const char *Check = "確認";
inline constexpr const char *Import = "取り込み";
inline constexpr const char *Cancel = "キャンセル";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *ColumnFile = "ファイル";
inline constexpr const char *ColumnPupil = "児童生徒";
inline constexpr const char *ColumnResult = "結果";
// Two placeholders: the result first, then its reason in brackets.
inline constexpr const char *ResultWithReason = "%1（%2）";
inline constexpr const char *NoSource = "取り込むフォルダまたは zip ファイルを指定してください。";
// %1 is the number of photos to store, filled by Btn_CheckClick.
inline constexpr const char *Checked = "確認しました。取り込む写真 %1 件。内容を確かめて「取り込み」を押してください。";
inline constexpr const char *NothingToStore = "取り込める写真がありません。";
inline constexpr const char *CheckCancelled = "確認を中止しました。";
inline constexpr const char *ImportQuestion = "写真 %1 件を取り込みます。取り込む前にバックアップを作成します。よろしいですか？";
// Three placeholders, filled by Btn_ImportClick: photos stored, pupils kept because they already
// had a photo, and files not imported; the literal is joined from two adjacent pieces.
inline constexpr const char *Finished = "写真の取り込みが終わりました。\n保存した写真 %1 件、写真があるため変更しなかった児童生徒 %2 名、"
                                        "取り込めなかったファイル %3 件。";

} // namespace pelmora::photoImportWindowTexts
