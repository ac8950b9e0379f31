#pragma once

// Every text of the number dialog (TFormNumInput): its general "how many"
// form and the diploma numbering's.
namespace pelmora::numInputTexts {

inline constexpr const char *Caption = "印刷枚数の指定";
inline constexpr const char *Prompt = "何枚印刷しますか？";
inline constexpr const char *Unit = "枚";
inline constexpr const char *DiplomaCaption = "卒業証書番号設定";
inline constexpr const char *DiplomaPrompt = "何号から開始しますか？";
inline constexpr const char *DiplomaUnit = "号";
inline constexpr const char *Ok = "OK";
inline constexpr const char *Cancel = "キャンセル";

} // namespace pelmora::numInputTexts
