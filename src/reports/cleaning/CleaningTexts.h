/*
 * Holds the texts the cleaning roster prints; MemberCount takes the member count and GradeOfClass
 * the grade and class through QString::arg.
 */
#pragma once

namespace pelmora::cleaningTexts {

inline constexpr const char *Caption = "清掃班名簿";
inline constexpr const char *MemberCount = "【%1人】";
inline constexpr const char *TeacherLabel = "担当の先生";
inline constexpr const char *MeetingLabel = "集合場所";
inline constexpr const char *AreaLabel = "清掃をする場所";
inline constexpr const char *ClassHeading = "年　組";
inline constexpr const char *NameHeading = "名　　　前";
inline constexpr const char *RoleHeading = "役　　割　　分　　担";
inline constexpr const char *GradeOfClass = "%1 の %2";
inline constexpr const char *NameSpace = "　";

} // namespace pelmora::cleaningTexts
