#pragma once

// Every text the walking-group roster prints or says of its own.
namespace pelmora::walkingTexts {

inline constexpr const char *Caption = "登校班名簿";
inline constexpr const char *Title = "登校班名簿";
inline constexpr const char *NoGroups = "登校班データが登録されていません．";

// The grades listed, by mode; %1 the last grade in full-width digits.
inline constexpr const char *CurrentGrades = "１年生～%1年生";
inline constexpr const char *NextYearGrades = "新入学児～%1年生";

inline constexpr const char *AreaHeading = "登 校 地 区";
inline constexpr const char *GroupHeading = "班";
inline constexpr const char *LeaderHeading = "班　　　長";
inline constexpr const char *MembersHeading = "班　　　　　　　　　　　　　　　員";
inline constexpr const char *MeetingHeading = "集　合　場　所　・　時　刻";

// A member: %1 grade-class, %2 family name, %3 given name, %4 district.
inline constexpr const char *Member = "%1 %2 %3(%4)   ";
// The leader's district under his name.
inline constexpr const char *LeaderDistrict = "(%1)";
inline constexpr const char *MeetingTime = "（　%1　）";
inline constexpr const char *NoMeetingTime = "（　　：　　）";

} // namespace pelmora::walkingTexts
