/*
 * UTF-8 literals of the roster's fixed wording; callers turn them into QString with
 * QString::fromUtf8.
 */
#pragma once

// Texts of the bus passenger roster (乗車人員名簿).
namespace pelmora::busTexts {

inline constexpr const char *Caption = "乗車人員名簿";
inline constexpr const char *Title = "乗車人員名簿";
inline constexpr const char *GroupLabel = "団体名";
inline constexpr const char *PassengersLabel = "乗車人員";
// The leading full-width spaces leave a blank before the counter 名.
inline constexpr const char *PassengersBlank = "　　　名";
inline constexpr const char *EscortDepartment = "引 率 者（主 管 課 名）";
inline constexpr const char *Department = "学校教育課";
inline constexpr const char *TitleAndName = "職氏名";
inline constexpr const char *EscortName = "引 率 者 職 氏 名";
inline constexpr const char *MobilePhone = "携帯電話番号";
inline constexpr const char *PrincipalName = "校 長 （教 頭） 名";
inline constexpr const char *SchoolPhone = "学　校　の　電　話　番　号";
inline constexpr const char *NumberHeading = "番 号";
inline constexpr const char *NameHeading = "氏　　　名";
inline constexpr const char *PhoneHeading = "電話番号";
// Shown by phoneText in every body row but the first of each column.
inline constexpr const char *Ditto = "〃";

} // namespace pelmora::busTexts
