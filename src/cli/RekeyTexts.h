/*
 * Japanese texts for the rekey command, kept as UTF-8 C strings in inline constexpr pointers so
 * every file that includes this header shares one definition; the two refusals both state that no
 * data was changed.
 */
#pragma once

// The texts of pelmora-cli rekey.
namespace pelmora::rekeyTexts {

inline constexpr const char *Summary =
    "データファイルの暗号キーを変更します（ローカルデータベースエンジン）。先にバックアップを作成します。"
    "新しいキーは入力するか PELMORA_NEW_DATA_KEY で渡します。（管理者）";
inline constexpr const char *NewKeyPrompt = "新しい暗号キーの入力: ";
inline constexpr const char *AgainPrompt = "新しい暗号キーの確認入力: ";
inline constexpr const char *NoKeyGiven = "新しい暗号キーが入力されませんでした。データは何も変更していません。";
inline constexpr const char *KeysDiffer = "確認入力が一致しません。データは何も変更していません。";
// %1 takes the path of the backup written before the key changed.
inline constexpr const char *BackupWritten = "変更前のバックアップ（元の暗号キーで開けます）: %1";
inline constexpr const char *Done = "データファイルの暗号キーを変更し、基本設定に書き込みました。";

} // namespace pelmora::rekeyTexts
