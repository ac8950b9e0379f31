#pragma once

// Every text the district roster prints or says of its own.
namespace pelmora::districtTexts {

inline constexpr const char *Caption = "地区名簿";
inline constexpr const char *Title = "地区名簿";
inline constexpr const char *NoDistricts = "地区データが登録されていません．";

// Column headings; the last two depend on the variant.
inline constexpr const char *GuardianHeading = "保　護　者　名";
inline constexpr const char *MotherHeading = "母";
inline constexpr const char *EldestHeading = "長子";
inline constexpr const char *ClassHeading = "年組";
inline constexpr const char *SiblingsHeading = "兄　弟　姉　妹";
inline constexpr const char *AddressHeading = "住　　　　　所";
inline constexpr const char *PhoneHeading = "電 話 番 号";
inline constexpr const char *WalkingGroupHeading = "登　　校　　班";
inline constexpr const char *RemarksHeading = "備　　　考";

// %1 the walking-group area, %2 the group's number.
inline constexpr const char *WalkingGroup = "%1 %2班";

} // namespace pelmora::districtTexts
