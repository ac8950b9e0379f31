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
inline constexpr const char *PathNotAbsolute = "データ保存パスは「/」から始まるフォルダ名で入力してください。";

} // namespace pelmora::kihonsetTexts
