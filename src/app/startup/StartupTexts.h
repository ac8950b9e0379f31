#pragma once

// Every text the start-up sequence shows of its own.
namespace pelmora::startupTexts {

// Who a password prompt asks for.
inline constexpr const char *AdministratorWord = "管理者";
inline constexpr const char *UserWord = "利用者";

// The program ends after it.
inline constexpr const char *SetupRefused = "管理者による設定が必要です．\r\nアプリケーションを終了します．";
inline constexpr const char *MasterDataMissing =
    "マスタデータの登録が済んでいないようです．\r\n管理者メニューでマスタ登録を済ませてください．";
inline constexpr const char *ServerTablesMissing =
    "サーバのデータベース「%1」にデータの表がありません。\n"
    "管理者がデータの表を作成してから起動してください（学校サーバは pelmora-cli server-init、"
    "ほかは pelmora-cli schema）。";

} // namespace pelmora::startupTexts
