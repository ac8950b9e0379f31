/*
 * Holds the settings dialog's fixed captions, labels, hints and messages as constant C strings
 * under one namespace, so the dialog's code refers to each by name. The strings containing %1 are
 * templates whose placeholder the caller fills with QString::arg. The other strings are shown as
 * they stand.
 */
#pragma once

// Every text of the settings dialog (TFkihonset).
namespace pelmora::kihonsetTexts {

inline constexpr const char *Caption = "基本設定";
inline constexpr const char *SyozokuName = "所属名称";
inline constexpr const char *Password = "利用者パスワード";
inline constexpr const char *AdminPassword = "管理者パスワード";
inline constexpr const char *PasswordHint = "半角英数10文字以内";
inline constexpr const char *KeepPassword = "変更しないときは空欄";
inline constexpr const char *EngineGroup = "　データベースエンジンの選択　";
inline constexpr const char *LocalEngine = "ローカル　データベースエンジン";
inline constexpr const char *ServerEngine = "クライアント／サーバ　データベースエンジン";
inline constexpr const char *DataPathGroup = "データ保存パス（データを保存するフォルダ名）";
// %1 takes the example folder path shown beside the data path field.
inline constexpr const char *DataPathExample = "例）%1";
inline constexpr const char *DataPathNote = "※　指定したフォルダがないときは自動的に作成します";
inline constexpr const char *Browse = "参照";
inline constexpr const char *BrowseCaption = "データ保存フォルダの選択";
inline constexpr const char *ServerGroup = "サーバ接続の設定";
inline constexpr const char *ServerNote = "クライアント／サーバで運用する場合は設定してください";
inline constexpr const char *EitherHost = "どちらかを設定";
inline constexpr const char *Confirm = "設定変更";
inline constexpr const char *Cancel = "キャンセル";
inline constexpr const char *NameRequired = "所属名は必ず入力してください。";
inline constexpr const char *PathRequired = "ローカルデータベースエンジンを使用する場合、データパス名は必ず入力してください。";
// Message for a data path that does not start with "/"; it asks for a folder name written from the
// root.
inline constexpr const char *PathNotAbsolute = "データ保存パスは「/」から始まるフォルダ名で入力してください。";


// The data key and the server connection's protection.
inline constexpr const char *SecurityGroup = "データの保護";
// The key is typed twice: DataKeyAgain is the confirming entry, and DataKeysDiffer is the message
// when the two entries differ.
inline constexpr const char *DataKey = "データの暗号キー";
inline constexpr const char *DataKeyAgain = "暗号キー（確認）";
inline constexpr const char *KeepDataKey = "変更しないときは空欄";
// Adjacent literals that the compiler joins into one message; it tells that an existing data file
// is backed up before it is encrypted again with the new key.
inline constexpr const char *DataKeyNote =
    "ローカルデータベースエンジンのデータファイルを暗号化するキーです。"
    "データファイルがあるときは、バックアップを作成してから新しいキーで暗号化し直します。";
// The three choices of connection encryption, ordered from least to most strict: encrypt when the
// server allows it, always encrypt, and encrypt while also checking the server's certificate and
// name.
inline constexpr const char *SslMode = "通信の暗号化（サーバ接続）";
inline constexpr const char *SslPrefer = "サーバが対応していれば暗号化する（これまでどおり）";
inline constexpr const char *SslRequire = "必ず暗号化する（できなければ接続しない）";
inline constexpr const char *SslVerifyFull = "暗号化し、サーバの証明書と名前も確かめる（証明書が必要）";
// %1 the mode as the settings file holds it.
inline constexpr const char *SslOther = "基本設定ファイルに書かれた方式（%1）";
inline constexpr const char *SslRootCert = "学校のCA証明書（サーバ接続）";
inline constexpr const char *SslRootCertNote =
    "証明書を確かめる方式では、サーバの証明書を発行した学校のCA証明書のファイルを指定します。";
inline constexpr const char *RootCertCaption = "学校のCA証明書の選択";
// A Qt file dialog filter: entries are separated by ";;", and each is a label followed by its glob
// patterns in parentheses.
inline constexpr const char *RootCertFilter = "証明書 (*.crt *.pem);;すべてのファイル (*)";
// Message refusing a certificate file name that contains ";".
inline constexpr const char *RootCertNoSemicolon = "CA証明書のファイル名に「;」は使えません。";
inline constexpr const char *CurrentConnection = "現在の接続：";
// Texts shown after CurrentConnection, one per state: an encrypted local file, an encrypted or a
// plain server connection, or no database to check.
inline constexpr const char *StateEncryptedFile = "ローカル（暗号化されたデータファイル）";
inline constexpr const char *StateEncryptedConnection = "サーバ（通信は暗号化されています）";
inline constexpr const char *StatePlainConnection = "サーバ（通信は暗号化されていません）";
inline constexpr const char *StateUnknown = "確認できません（データベースに接続できません）";
inline constexpr const char *DataKeysDiffer = "暗号キーの確認入力が一致しません。";
inline constexpr const char *DataKeyRequired =
    "ローカルデータベースエンジンを使用する場合、データの暗号キーは必ず入力してください。";
// Joined literals with "\n" between the two lines; the question is asked before the data file is
// encrypted again and the backup is made.
inline constexpr const char *RekeyQuestion =
    "データファイルを新しい暗号キーで暗号化し直します。先にバックアップを作成します。\n"
    "他のコンピュータや画面で Pelmora を使っていないことを確かめてください。よろしいですか？";
// %1 takes the path of the backup made before the key change, which still opens with the old key.
inline constexpr const char *RekeyDone =
    "データファイルの暗号キーを変更しました。\n変更前のバックアップ（元の暗号キーで開けます）: %1";

} // namespace pelmora::kihonsetTexts
