/*
 * Holds the roster's fixed texts as char pointers, which the report and rosterRows turn into
 * QStrings: the titles and club captions chosen by school kind, the sex marks appended to the
 * class name, the eldest mark and the column headings.
 */
#pragma once

// Every text the student roster prints of its own.
namespace pelmora::rosterTexts {

inline constexpr const char *Caption = "児童生徒名簿";
// Full-width blanks between the characters spread the title across the heading.
inline constexpr const char *ElementaryTitle = "児　童　名　簿";
inline constexpr const char *JuniorHighTitle = "生　徒　名　簿";
inline constexpr const char *YouthTeamCaption = "少年団等";
inline constexpr const char *ClubCaption = "部活動等";
inline constexpr const char *TeacherLabel = "担任名：";
inline constexpr const char *BoysMark = "【男】";
inline constexpr const char *GirlsMark = "【女】";
inline constexpr const char *EldestMark = "P";

// Column headings, top to bottom where a column has several levels.
inline constexpr const char *NumberHeading = "番\n　\n号";
inline constexpr const char *ReadingHeading = "ふ　り　が　な";
inline constexpr const char *NameHeading = "氏　　　名";
inline constexpr const char *BirthdayHeading = "生 年 月 日";
inline constexpr const char *FatherHeading = "父　名";
inline constexpr const char *MotherHeading = "母　名";
inline constexpr const char *SiblingsHeading = "兄弟姉妹";
inline constexpr const char *AddressHeading = "住　　　　所";
inline constexpr const char *DistrictHeading = "地区名";
inline constexpr const char *WalkingGroupHeading = "班　名";
inline constexpr const char *PhoneHeading = "電話番号";
inline constexpr const char *Emergency1Heading = "緊急連絡先①";
inline constexpr const char *Emergency2Heading = "緊急連絡先②";
inline constexpr const char *ContactHeading = "相手方";

} // namespace pelmora::rosterTexts
