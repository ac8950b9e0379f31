#pragma once

// Every text the completion notice and the graduate register print.
namespace pelmora::completionTexts {

inline constexpr const char *Caption = "全課程修了者通知";
// %1 era name, %2 era year of the school year that ends in March.
inline constexpr const char *NoticeTitle = "%1 %2 年度　全課程修了者通知書";
inline constexpr const char *RegisterTitle = "%1 %2 年度　卒業生台帳";

inline constexpr const char *NumberHeading = "証書番号";
inline constexpr const char *NameHeading = "氏名";
inline constexpr const char *SexHeading = "性別";
inline constexpr const char *BirthdayHeading = "生年月日";
inline constexpr const char *AddressHeading = "現住所";
inline constexpr const char *GuardianHeading = "保護者名";
inline constexpr const char *RemarksHeading = "備考";

inline constexpr const char *Boy = "男";
inline constexpr const char *Girl = "女";

} // namespace pelmora::completionTexts
