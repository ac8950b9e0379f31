/*
 * Japanese texts of the server-init command as UTF-8 C strings: the summary and usage for help,
 * the name of the environment variable carrying the administrator's password, the prompts and
 * refusals, and the report with its block of PC settings. Placeholders %1 to %3 are filled in
 * order by QString::arg in the command.
 */
#pragma once

// The texts of pelmora-cli server-init.
namespace pelmora::serverInitTexts {

inline constexpr const char *Summary =
    "学校のPostgreSQLサーバに名簿のデータベース、テーブルを所有するグループロール、PC用のロールと"
    "テーブルを作成し、各PCの基本設定に入力する値を表示します。データベースとロールを作成できる"
    "PostgreSQLの管理者の接続で実行します（パスワードは環境変数 PGPASSWORD か入力）。"
    "Pelmora 以外のテーブルがあるデータベースには何もしません。";
inline constexpr const char *Usage =
    "[--host HOST] [--port N] [--admin-user ROLE] [--database NAME] [--group-role ROLE] "
    "[--login-role ROLE] [--pc-host HOST] [--ca-cert FILE] [--ask-pc-password|--keep-pc-password]";
// The password variable name of the PostgreSQL client library, read by the command when present.
inline constexpr const char *PasswordVariable = "PGPASSWORD";
inline constexpr const char *PasswordVariableText =
    "server-init が接続に使う PostgreSQL の管理者のパスワード。与えないときは入力を求めます。";

// %1 the option, %2 the value.
inline constexpr const char *BadName =
    "%1 '%2' は使えません（半角の小文字・数字・「_」、先頭は小文字か「_」、%3 文字以内）。";
inline constexpr const char *BothPasswordOptions = "--ask-pc-password と --keep-pc-password は一緒に指定できません。";
// %1 the administrator's role.
inline constexpr const char *AdminPasswordPrompt = "PostgreSQL のロール %1 のパスワード（不要なら何も入力せずに Enter）: ";
// %1 the login role.
inline constexpr const char *PcPasswordPrompt = "PC用のロール %1 の新しいパスワード: ";
inline constexpr const char *PcPasswordAgain = "もう一度入力してください: ";
inline constexpr const char *PcPasswordsDiffer = "パスワードが一致しません。何も変更していません。";
// %1 the longest password 基本設定 takes.
inline constexpr const char *PcPasswordUnfit =
    "PC用のパスワードは、半角の英数字と記号で 1〜%1 文字にしてください（基本設定に入力できる文字）。";

// The report. %1 host, %2 port.
inline constexpr const char *Done = "学校サーバを準備しました（サーバ %1、ポート %2）。";
// These two words fill %2 of the database and role lines.
inline constexpr const char *Created = "作成";
inline constexpr const char *Existing = "既存";
// %1 the name, %2 作成 or 既存.
inline constexpr const char *DatabaseLine = "  データベース          %1（%2）";
inline constexpr const char *GroupRoleLine = "  所有者のグループロール %1（%2、ログイン不可）";
// The bracketed words state what each role can do: the group role cannot log in, the PC role only
// reads and writes rows.
inline constexpr const char *LoginRoleLine = "  PC用のロール          %1（%2、行の読み書きだけ）";
// %1 table, %2 version, %3 what was done.
inline constexpr const char *TableLine = "    %1  版%2  %3";
inline constexpr const char *UpgradeBackup = "  更新前のバックアップ: %1";

inline constexpr const char *PcSettingsHead = "各PCの 基本設定（ファイル → 基本設定）に次のとおり入力してください。";
// %1 a field of 基本設定, %2 its value.
inline constexpr const char *PcSettingLine = "  %1: %2";
inline constexpr const char *EngineField = "データベースエンジン";
// Printed as UserPW's value when the existing password was kept.
inline constexpr const char *PasswordKept = "（変更していません。これまでのパスワードのままです）";
// Printed only when a new password was set, since it is shown just this once.
inline constexpr const char *PasswordNote =
    "PC用のロールのパスワードは、ここに一度だけ表示します。控えて各PCに入力し、控えは人目に触れない所に保管してください。";
// Printed when the host given to the PCs means only the machine itself.
inline constexpr const char *LocalHostNote =
    "※ HostName には、各PCから見たこのサーバの名前（証明書に書いた名前）を入力してください（--pc-host で指定できます）。";
// Printed when no --ca-cert was given.
inline constexpr const char *NoCaNote =
    "※ 通信の暗号化とサーバの確認には、サーバの証明書を作り、学校のCA証明書を各PCに置いて --ca-cert "
    "でその場所を指定してください（README の「学校サーバーの準備」）。";

} // namespace pelmora::serverInitTexts
