#pragma once

// The messages of the school server's preparation (setUpSchoolServer).
namespace pelmora::serverSetupTexts {

// %1 the name as given.
inline constexpr const char *BadName =
    "名前「%1」は使えません。半角の小文字・数字・「_」で、先頭は小文字か「_」にしてください。";
inline constexpr const char *SameNames =
    "データベースの管理者、テーブルを所有するグループロール、PC用のロールには別々の名前を指定してください。";
// %1 the administrator's role.
inline constexpr const char *NotEnoughRights =
    "ロール %1 には、データベースとロールを作成する権限（CREATEDB と CREATEROLE、またはスーパーユーザー）がありません。";
// %1 the group role.
inline constexpr const char *GroupRoleUnfit =
    "ロール %1 はログインできるか特別な権限を持つため、テーブルの所有者には使えません。"
    "別の名前を指定してください。何も変更していません。";
// %1 the login role.
inline constexpr const char *LoginRoleUnfit =
    "ロール %1 にはスーパーユーザー・CREATEDB・CREATEROLE などの権限があるため、PC用のロールには使えません。"
    "別の名前を指定してください。何も変更していません。";
// %1 the login role, %2 the group role.
inline constexpr const char *LoginInGroup =
    "ロール %1 はグループロール %2 のメンバーのため、PCからテーブルを削除できてしまいます。"
    "別の名前を指定してください。何も変更していません。";
// %1 the database, %2 the tables, one a line.
inline constexpr const char *ForeignTables =
    "データベース %1 には Pelmora 以外のテーブルがあるため、何も変更しませんでした。"
    "別のデータベース名を指定してください。\n%2";
inline constexpr const char *MoreTables = "ほか %1 個";
inline constexpr const char *EmptyLoginPassword = "PC用のロールのパスワードが空です。";
// %1 libpq's reason, if any.
inline constexpr const char *NoVerifier = "PC用のロールのパスワードを暗号化できませんでした。%1";

} // namespace pelmora::serverSetupTexts
