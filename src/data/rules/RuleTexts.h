#pragma once

// Texts of the field rules' refusals.
namespace pelmora::ruleTexts {

inline constexpr const char *IntegerOutOfRange = "「%1」には %2 から %3 までの整数を入力してください（入力：%4）。";
inline constexpr const char *IdTooLarge = "「%1」は %2 以下の番号にしてください（入力：%3）。\n"
                                          "これより大きい番号の後には、次の番号を振ることができません。";

} // namespace pelmora::ruleTexts
