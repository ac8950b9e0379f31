/*
 * Holds the messages of the backup and restore commands; runBackup fills BackupWritten's %1 with
 * the written file's path in native separators.
 */
#pragma once

// The texts of pelmora-cli backup and restore.
namespace pelmora::backupTexts {

inline constexpr const char *BackupSummary = "名簿全体のバックアップをバックアップフォルダ（または FILE）に作成します。（管理者）";
inline constexpr const char *RestoreSummary =
    "バックアップ FILE から名簿を復元します。現在の名簿は先にバックアップします。--yes は確認を省きます。（管理者）";
inline constexpr const char *RestoreFile = "復元するバックアップファイル";
inline constexpr const char *BackupWritten = "バックアップを作成しました: %1";
inline constexpr const char *RestoreQuestion =
    "ファイル「%1」の内容で名簿を置き換えます。現在の名簿は置き換える前にバックアップします。\n"
    "よろしいですか？（yes と入力すると実行します）: ";
// The word the user must type at RestoreQuestion for a restore to go ahead.
inline constexpr const char *RestoreYesWord = "yes";
inline constexpr const char *RestoreCancelled = "復元を取りやめました。データは何も変更していません。";
inline constexpr const char *ReplacedBackup = "復元前の名簿のバックアップ: %1";
inline constexpr const char *Restored = "ファイル「%1」から名簿を復元しました。";

} // namespace pelmora::backupTexts
