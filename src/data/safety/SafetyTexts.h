/*
 * Holds the user-facing texts as UTF-8 constants that callers turn into QString with fromUtf8 and
 * fill with arg(). Each %n placeholder takes the caller's arguments in order. The texts are
 * grouped by step names, the lock, backups, restore and key changes.
 */
#pragma once

// Every Japanese text of the register's safety net: backups, restore and the
// lock that lets one bulk step run at a time.
namespace pelmora::safetyTexts {

// Names of the bulk steps, as a message names the one that is running.
inline constexpr const char *StepMjkImport = "MJKデータ取込";
inline constexpr const char *StepGradeAdvance = "学年更新";
inline constexpr const char *StepSiblings = "兄弟姉妹情報更新";
inline constexpr const char *StepRestore = "バックアップからの復元";
inline constexpr const char *StepSchemaUpgrade = "データテーブルの更新";
inline constexpr const char *StepRekey = "暗号キーの変更";
inline constexpr const char *StepBackup = "バックアップ";
inline constexpr const char *StepDiplomaNumbers = "卒業証書番号設定";
inline constexpr const char *StepNewClasses = "新組確定";
inline constexpr const char *StepPhotoImport = "写真一括取り込み";
inline constexpr const char *StepUnknown = "不明な処理";

// The register lock.
inline constexpr const char *LockHeld =
    "この名簿では別の処理（%1）が実行中です。終わってから、もう一度実行してください。";
// %1 is the lock file's path with native separators, and %2 is the reason from fileErrorReason().
inline constexpr const char *LockFileFailed = "名簿の処理中の印（ファイル「%1」）を作れません（%2）。";
// %1 is the message of the session error that stopped the lock.
inline constexpr const char *LockServerFailed = "名簿の処理中の印をデータベースサーバに付けられません。\n%1";

// Backups.
inline constexpr const char *BackupRunning = "バックアップを作成中・・・";
inline constexpr const char *BackupWritten = "バックアップを作成しました: %1";
inline constexpr const char *UpgradeBackupWritten =
    "データテーブルを新しい版に更新しました。更新前のバックアップ: %1";
inline constexpr const char *BackupStopped =
    "バックアップを作成できなかったため、%1を中止しました。データは何も変更していません。\n%2";
inline constexpr const char *BackupFailed = "バックアップを作成できませんでした。\n%1";
// %1 is the folder that holds the file, not the file itself.
inline constexpr const char *DiskFull = "ディスクの空き容量が足りません（保存先「%1」）。";
inline constexpr const char *FolderNotCreated = "バックアップフォルダ「%1」を作成できません（%2）。";
inline constexpr const char *FolderIsFile = "同じ名前のファイルがあります";
inline constexpr const char *FolderNoPermission = "作成する権限がありません";
inline constexpr const char *FolderNotPrivate = "バックアップフォルダ「%1」を所有者だけが使えるようにできません。";
// %1 is the ".part" file that createPrivate() could not create, and %2 is the reason.
inline constexpr const char *FileNotCreated = "バックアップファイル「%1」を作成できません（%2）。";
inline constexpr const char *FileNotRenamed = "バックアップファイル「%1」を完成させられません。";
inline constexpr const char *NoServerFolder = "バックアップの保存先が決まっていません。";
// %1 is the partial file, and %2 is the error text of the copy.
inline constexpr const char *LocalCopyFailed = "データをバックアップファイル「%1」に写せませんでした。\n%2";
inline constexpr const char *ToolMissing =
    "%1 を実行できません。PostgreSQL のクライアントプログラム（postgresql-client）を導入してください。";
// %1 is the program, %2 its exit code (-1 when it did not exit normally), and %3 its trimmed error
// output.
inline constexpr const char *ToolFailed = "%1 が失敗しました（終了コード %2）。\n%3";
// This is shown after the tool was killed at the 30-minute limit.
inline constexpr const char *ToolTimedOut = "%1 が時間内に終わりませんでした。";
// Used both for a dump that fails the read-back and for a local copy that will not open with the
// key.
inline constexpr const char *DumpIncomplete = "バックアップファイル「%1」が完全に書き込まれていません。";

// Restore.
inline constexpr const char *RestoreFileMissing = "復元するファイル「%1」を読めません（%2）。";
// %2 is filled with RestoreLocalKind or RestoreServerKind: the kind of backup this session's
// engine expects.
inline constexpr const char *RestoreWrongEngine =
    "ファイル「%1」はこのデータベースエンジンのバックアップではありません（%2 のバックアップを指定してください）。";
inline constexpr const char *RestoreLocalKind = "ローカルデータベースエンジン（.db）";
inline constexpr const char *RestoreServerKind = "データベースサーバ（.dump）";
inline constexpr const char *RestoreNotOpened =
    "ファイル「%1」を開けません。暗号キーが違うか、Pelmora のバックアップではありません。";
// On the server this is followed by the ToolFailed text on a line of its own.
inline constexpr const char *RestoreNotRegister = "ファイル「%1」は Pelmora の名簿のバックアップではありません。";
// %2 is the lower-cased table name, and %3 is the version the file records.
inline constexpr const char *RestoreNewerLayout =
    "ファイル「%1」のテーブル %2 は、このプログラムより新しい版（%3）で作られています。\n"
    "新しい版の Pelmora で復元してください。データは変更していません。";
// %1 is the message of the error that stopped the restore; the error's kind is kept.
inline constexpr const char *RestoreFailed = "復元できませんでした。データは復元前のままです。\n%1";

// Changing the data key.
inline constexpr const char *RekeyServer =
    "データベースサーバのデータには暗号キーがありません。サーバとの通信の暗号化は基本設定の TLS モードで設定します。";
inline constexpr const char *RekeyEmpty = "新しい暗号キーが空です。暗号化しないデータファイルにはできません。";
inline constexpr const char *RekeySame = "新しい暗号キーが今の暗号キーと同じです。データは何も変更していません。";
// %1 is the message of the failed store, and %2 is the backup path with native separators.
inline constexpr const char *RekeyNotStored =
    "データファイルの暗号キーは変更しましたが、新しい暗号キーを基本設定に書き込めませんでした。\n%1\n"
    "このままでは名簿を開けません。基本設定の暗号キーに新しい暗号キーを入力し直してください。\n"
    "変更前のデータはバックアップ「%2」にあります（元の暗号キーで開けます）。";
inline constexpr const char *PendingKeyOld =
    "前回の暗号キーの変更は途中で中断されていました。データファイルは元の暗号キーのままだったため、"
    "元の暗号キーを使い続けます。暗号キーを変更するには、もう一度実行してください。";
inline constexpr const char *PendingKeyNew =
    "前回の暗号キーの変更は途中で中断されていました。データファイルは新しい暗号キーで暗号化済みだったため、"
    "新しい暗号キーを基本設定に書き込みました。";
inline constexpr const char *RekeyRunning =
    "この名簿では暗号キーの変更が実行中です。終わってから、もう一度実行してください。";

} // namespace pelmora::safetyTexts
