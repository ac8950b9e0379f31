#pragma once

// Texts of the name label sheet (氏名ラベル).
namespace pelmora::labelTexts {

inline constexpr const char *Caption = "氏名ラベル";

} // namespace pelmora::labelTexts
