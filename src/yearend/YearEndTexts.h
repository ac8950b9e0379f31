#pragma once

// The texts of the year-end steps' logic: the year, its window, a stopped run.
namespace pelmora::yearEndTexts {

inline constexpr const char *UnreadableYear = "処理年度「%1」を年として読めません。\n"
                                              "西暦（2026）または和暦（令和8）で入力してください。";
inline constexpr const char *ImplausibleYear = "処理年度 %1年では学年更新できません。\n"
                                               "学年更新できるのは今年度（%2年度）か来年度（%3年度）です。\n"
                                               "年度の入力に誤りがないか確かめてください。";
inline constexpr const char *StoppedAtRow = "%1を %2（ID %3）の行で中止しました。\n"
                                            "それより前の %4 件は更新済みです。もう一度実行すると残りも更新されます。\n\n%5";

} // namespace pelmora::yearEndTexts
