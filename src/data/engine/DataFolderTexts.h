/*
 * Holds the Japanese messages for the local engine's folder and file checks, its open failures and
 * its key change. Callers fill the placeholders with QString::arg: %1 is mostly a folder or file
 * path with native separators, and the last placeholder, where there is one, takes the driver's,
 * database's or file error's detail text.
 */
#pragma once

// The texts of the local engine's data folder and data file checks.
namespace pelmora::dataFolderTexts {

inline constexpr const char *Missing = "データフォルダ「%1」がありません。\n基本設定をやり直してください。";
inline constexpr const char *IsAFile =
    "データフォルダ「%1」はフォルダではなくファイルです。\n基本設定でデータを保存するフォルダを指定し直してください。";
inline constexpr const char *ReadOnlyDrive =
    "データフォルダ「%1」は読み取り専用のドライブにあるため、データを書き込めません。\n"
    "書き込めるフォルダを基本設定で指定してください。";
inline constexpr const char *ReadOnlyFolder =
    "データフォルダ「%1」は読み取り専用です（書き込む権限がありません）。\n"
    "フォルダの権限を確認するか、書き込めるフォルダを基本設定で指定してください。";
inline constexpr const char *ReadOnlyFile =
    "データファイル「%1」は読み取り専用です（書き込む権限がありません）。\nファイルの権限を確認してください。";
inline constexpr const char *NetworkFolder =
    "データフォルダ「%1」はネットワーク上のフォルダです。ローカルデータベースエンジンのデータを"
    "ネットワーク上に置くと、複数の利用者が使ったときにデータが壊れるおそれがあります。\n"
    "データはこのコンピュータのフォルダに置くか、複数のコンピュータから使う場合は"
    "クライアント／サーバ　データベースエンジン（PostgreSQL）を使ってください。";
inline constexpr const char *FileNotCreated = "データファイル「%1」を作成できません（%2）。";
inline constexpr const char *EmptyKey =
    "データの暗号キーが設定されていません。暗号化しないデータファイルは作成しません。\n"
    "基本設定で暗号キーを設定してください。";
// Chosen for a lock error at open, unless the register lock shows a key change running on that
// folder.
inline constexpr const char *Busy =
    "データファイル「%1」は他の Pelmora が使用中のため開けません。\nしばらく待ってから、もう一度実行してください。";
// Used for both not-a-database and corrupt results at open, so it names both a wrong key and a
// damaged file.
inline constexpr const char *WrongKey =
    "データフォルダ「%1」のデータを開けません。\n暗号キーが正しくないか、データファイルが壊れています。\n%2";
inline constexpr const char *DiskFull =
    "データフォルダ「%1」のデータを開けません。ディスクの空き容量が不足しています。\n"
    "空き容量を増やしてから、もう一度実行してください。\n%2";
inline constexpr const char *NotOpened = "データフォルダ「%1」のデータを開けません。\n%2";
// Selected by SqlCipherDriver::WalRefused as the native code; %1 is the driver text.
inline constexpr const char *WalRefused =
    "データファイルを先行書き込みログ（WAL）モードにできません（%1）。\n"
    "データフォルダがネットワーク上にないか、ファイルの権限を確認してください。";

// Changing the key.
inline constexpr const char *OthersHaveItOpen =
    "他の Pelmora がこのデータファイルを開いているため、暗号キーを変更できません。\n"
    "他のコンピュータや画面で Pelmora を終了してから、もう一度実行してください。";
// %1 gets the driver text and the database text joined by a space.
inline constexpr const char *RekeyFailed = "暗号キーを変更できませんでした。データは元の暗号キーのままです。\n%1";

} // namespace pelmora::dataFolderTexts
