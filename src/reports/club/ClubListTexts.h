/*
 * Holds the texts the club list prints of its own: its caption and its four column headings.
 */
#pragma once

namespace pelmora::clubListTexts {

inline constexpr const char *Caption = "部活動等名簿";
inline constexpr const char *GradeHeading = "年";
inline constexpr const char *ClassHeading = "組";
inline constexpr const char *NameHeading = "氏　　名";
inline constexpr const char *NoteHeading = "備　考";

} // namespace pelmora::clubListTexts
