#pragma once

// The manual page's own texts; the usage lines and command summaries come
// from CliTexts.h and the command table, as in the usage text.
namespace pelmora::cliReferenceTexts {

inline constexpr const char *Name = "Pelmora（学籍管理）の管理者用コマンドラインツール";
inline constexpr const char *Description =
    "pelmora-cli は、Pelmora のデータテーブルの作成、MJK ファイルの取り込みと書き出し、"
    "年度更新の処理、帳票の PDF 出力、バックアップと復元などを、画面を開かずに行います。"
    "デスクトップのプログラム pelmora と同じプログラムフォルダとデータベースを使います。";
inline constexpr const char *HelpOption = "使い方を表示します。";
inline constexpr const char *VersionOption = "版数を表示します。";
inline constexpr const char *AdminPasswordVariable =
    "管理者パスワード。与えると（管理者）のコマンドはパスワードを求めません。";
inline constexpr const char *EnvironmentSection = "環境変数";
inline constexpr const char *ExitSection = "終了ステータス";
inline constexpr const char *ExitStatus =
    "成功すると 0、処理に失敗すると 1、コマンドラインの誤りでは 2 を返します。";

} // namespace pelmora::cliReferenceTexts
