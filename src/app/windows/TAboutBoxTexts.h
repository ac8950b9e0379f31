#pragma once

// Every text of the version information box.
namespace pelmora::aboutBoxTexts {

inline constexpr const char *Caption = "バージョン情報";
inline constexpr const char *Product = "Pelmora";
inline constexpr const char *Subtitle = "児童生徒名簿管理システム";
inline constexpr const char *Notices =
    "学校の事務室で児童生徒・保護者・学級の情報を管理し、\n"
    "名簿や各種帳票を作成するためのプログラムです。\n\n"
    "データは学校の責任において管理してください。\n"
    "個人情報を含むため、パスワードは定期的に変更してください。";
inline constexpr const char *Ok = "OK";

} // namespace pelmora::aboutBoxTexts
