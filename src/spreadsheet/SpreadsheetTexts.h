#pragma once

namespace pelmora::spreadsheetTexts {

inline constexpr const char *NotAReference = "セル範囲「%1」を読み取れません。";
inline constexpr const char *WorkbookNotWritten = "ブックを作成できませんでした（%1）。";
inline constexpr const char *SheetName = "Sheet1";

// %1 file name, %2 folder, %3 reason
inline constexpr const char *WorkbookMissing = "ブック「%1」がフォルダ「%2」にありません。";
inline constexpr const char *WorkbookUnreadable = "ブック「%1」（フォルダ「%2」）を読み込めません（%3）。";
inline constexpr const char *NotAWorkbook = "表計算のブックではありません";
inline constexpr const char *PackageTooLarge = "ブックが大きすぎます";
inline constexpr const char *PartDamaged = "ブック「%1」の「%2」が壊れています。";
// %1 sheet, %2 file name
inline constexpr const char *SheetMissing = "ブック「%2」にシート「%1」がありません。";
inline constexpr const char *NoBookOpen = "開いているブックがありません。";
// %1 file name, %2 the folders searched, one a line
inline constexpr const char *TemplateMissing =
    "帳票のひな形「%1」が見つかりません。\n次のフォルダを探しました。\n%2";

} // namespace pelmora::spreadsheetTexts

namespace pelmora::engineTexts {

// %1 the program looked for
inline constexpr const char *EngineMissing =
    "表計算エンジン（LibreOffice）が見つかりません（%1）。\n"
    "パッケージ libreoffice-calc-nogui をインストールしてください。";
// %1 exit code, %2 what the engine said
inline constexpr const char *EngineFailed = "表計算エンジン（LibreOffice）での処理に失敗しました（終了コード %1）。\n%2";
// %1 file name, %2 what the engine said
inline constexpr const char *EngineNoOutput = "表計算エンジン（LibreOffice）が「%1」を変換できませんでした。\n%2";
// %1 file name, %2 its place in the run, %3 files of the run, %4 seconds
inline constexpr const char *EngineTimeout =
    "表計算エンジン（LibreOffice）の処理が「%1」（%3 件中 %2 件目）で %4 秒たっても終わらないため中止しました。";
inline constexpr const char *EngineNoFolder = "表計算エンジンの作業フォルダを作成できませんでした。";
// %1 the temporary folder
inline constexpr const char *TempFull =
    "一時フォルダ「%1」のディスクの空き容量が不足しているため、帳票やブックを作成できませんでした。\n"
    "不要なファイルを削除して空きを作ってから、もう一度実行してください。";
// %1 the temporary folder, %2 why
inline constexpr const char *WorkFolderFailed = "作業用の一時フォルダを「%1」に作成できません（%2）。";
inline constexpr const char *TempNotWritable = "書き込む権限がありません";
inline constexpr const char *TempMissing = "フォルダがありません";
// %1 the program that made it, %2 PDF file name, %3 why (one of the four below)
inline constexpr const char *PdfUnusable = "%1が作った PDF「%2」を使えません（%3）。";
inline constexpr const char *EngineName = "表計算エンジン（LibreOffice）";
inline constexpr const char *PdfMissing = "ファイルがありません";
inline constexpr const char *PdfEmpty = "0 バイトの空のファイルです";
inline constexpr const char *PdfDamaged = "%1 バイトのファイルが PDF として読めません";   // %1 size
inline constexpr const char *PdfNoPages = "ページがありません";
inline constexpr const char *Rendering = "表計算エンジンで PDF を作成しています";
inline constexpr const char *Calculating = "表計算エンジンで計算しています";
inline constexpr const char *Cancelled = "中止しました。";
// %1 why the engine was lost
inline constexpr const char *ResidentGivenUp =
    "表計算エンジン（LibreOffice）の常駐をやめ、帳票ごとに起動しています（%1）。";
// %1 file name
inline constexpr const char *SameNames = "同じ名前のブック「%1」は一度に変換できません。";

} // namespace pelmora::engineTexts

namespace pelmora::sheetPagesTexts {

// %1 file
inline constexpr const char *PdfUnreadable = "PDF ファイル「%1」を読み込めません。";
inline constexpr const char *DeviceRefused = "印刷を始められませんでした。";

} // namespace pelmora::sheetPagesTexts
