#pragma once

// Every text of the sign-in password dialog.
namespace pelmora::passwordDlgTexts {

inline constexpr const char *Caption = "ユーザー認証";
// After the word for who signs in: "管理者パスワードの入力".
inline constexpr const char *LabelSuffix = "パスワードの入力";
inline constexpr const char *WrongPassword = "パスワードが違います";
inline constexpr const char *Ok = "OK";
inline constexpr const char *Cancel = "キャンセル";

} // namespace pelmora::passwordDlgTexts
