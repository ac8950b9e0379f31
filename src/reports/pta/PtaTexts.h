#pragma once

// Every text the PTA officer roster prints of its own.
namespace pelmora::ptaTexts {

inline constexpr const char *Caption = "ＰＴＡ名簿";
inline constexpr const char *Title = "ＰＴＡ役員名簿";

inline constexpr const char *RoleHeading = "役　　職";
inline constexpr const char *ClassHeading = "年組";
inline constexpr const char *PupilHeading = "児 童 生 徒 名";
inline constexpr const char *GuardianHeading = "保 護 者 名";
inline constexpr const char *PhoneHeading = "電 話 番 号";

} // namespace pelmora::ptaTexts
