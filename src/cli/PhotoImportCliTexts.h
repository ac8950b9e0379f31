#pragma once

// The texts of pelmora-cli photo-import.
namespace pelmora::photoImportCliTexts {

inline constexpr const char *Summary = "フォルダ（サブフォルダも）または .zip の顔写真を在籍者に一括で取り込みます。（管理者）";
// Printed after the usage when the command line is refused.
inline constexpr const char *Detail =
    "photo-import: ファイル名は 3-1-07.jpg（学年-組-出席番号、--match number、既定）か\n"
    "児童生徒ID.jpg（--match id）。JPEG と PNG。写真のある児童生徒は --replace のときだけ置き換えます。\n"
    "--dry-run は確認の結果を表示するだけで、何も書き込みません。\n";
inline constexpr const char *Arguments = "PATH [--match number|id] [--dry-run] [--replace]";
inline constexpr const char *PathCaption = "取り込むフォルダまたは .zip ファイル";
inline constexpr const char *SourceLine = "取り込み元: %1";
inline constexpr const char *DryRunNote = "確認のみ（--dry-run）: データには何も書き込みません。";
inline constexpr const char *Converting = "  写真を変換しています: %1 / %2";
inline constexpr const char *DryRunTotal = "取り込み予定の写真 %1 件（書き込んでいません）。";

} // namespace pelmora::photoImportCliTexts
