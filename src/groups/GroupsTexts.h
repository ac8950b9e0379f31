/*
 * Messages and headings of the group logic. Each %1 is filled with QString::arg, for example
 * GroupGone with the cleaning group's id.
 */
#pragma once

namespace pelmora::groupsTexts {

inline constexpr const char *NewClassStep = "新組確定";
inline constexpr const char *NotAGrade = "学年「%1」は整数ではありません。";
inline constexpr const char *GradeWithoutClasses = "%1 年の学級が登録されていません。学級のある学年を指定してください。";
inline constexpr const char *GroupGone = "清掃班（ID %1）が見つかりません。他の利用者によって削除された可能性があります。";
inline constexpr const char *ExportHeadingGrade = "学年";
inline constexpr const char *ExportHeadingClass = "学級";
inline constexpr const char *ExportHeadingName = "氏名";
inline constexpr const char *ExportHeadingReading = "よみ";
// %1 is the club id that was not found.
inline constexpr const char *ClubGone = "部活動等（ID %1）が見つかりません。";

} // namespace pelmora::groupsTexts
