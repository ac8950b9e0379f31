#pragma once

// The messages and questions of the workbench's document runs.
namespace pelmora::documentRunTexts {

// Shown before a run (form 1, then form 2, the health-check and the survey form).
inline constexpr const char *PreviewForm1 =
    "帳票をプレビュー表示します．\n\nプリンタをＡ４縦に設定して印刷してください．";
inline constexpr const char *PreviewDuplex =
    "帳票をプレビュー表示します．\n\nプリンタをＡ４縦の両面印刷に設定して印刷してください．";

// The questions of a whole-list run, before each pupil after the first.
inline constexpr const char *ContinuePupils = "次の児童生徒の印刷を続けますか？";   // forms 1 and 2
inline constexpr const char *ContinueChildren = "次の児童の印刷を続けますか？";     // health-check, survey
inline constexpr const char *PrintAllAtOnce = "最後まで一気に連続印刷しますか？";

inline constexpr const char *NoPupils = "印刷する児童生徒がいません。";
inline constexpr const char *JoinFailed = "帳票の PDF をまとめられませんでした。（%1 %2）";
// %1 the program
inline constexpr const char *JoinerMissing =
    "帳票の PDF を１つにまとめるプログラム「%1」が見つかりません。\n"
    "パッケージ poppler-utils をインストールしてください。";
inline constexpr const char *JoinTimeout = "帳票の PDF をまとめる処理が %1 秒たっても終わらないため中止しました。";
// %1 pages of the parts, %2 pages of the joined file
inline constexpr const char *JoinLostPages =
    "帳票の PDF をまとめられませんでした（%1 ページのうち %2 ページしかまとまりませんでした）。";
inline constexpr const char *Filling = "帳票に記入しています";
inline constexpr const char *Joining = "PDF を１つにまとめています";
inline constexpr const char *NoKeptOutput = "まとめた帳票の保存先が指定されていません。";
inline constexpr const char *NoWorkFolder = "帳票を作るための一時フォルダを作れませんでした。";
inline constexpr const char *NoSuchMode = "この帳票はこの方法では印刷できません。";

} // namespace pelmora::documentRunTexts
