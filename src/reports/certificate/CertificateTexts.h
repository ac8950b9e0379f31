#pragma once

// Every text the enrolment certificate prints of its own.
namespace pelmora::certificateTexts {

inline constexpr const char *Caption = "在学証明書印刷";
inline constexpr const char *GeneralKind = "（一般用在学証明書）";
inline constexpr const char *TransferKind = "（転学用在学証明書）";
inline constexpr const char *NumberLine = "第　　　　　号";
inline constexpr const char *Title = "在　学　証　明　書";
inline constexpr const char *GradeLabelHead = "第";
inline constexpr const char *GradeLabelTail = "学年";
inline constexpr const char *NameLabel = "氏　　　　　名";
inline constexpr const char *ZipLabel = "郵便番号";
inline constexpr const char *AddressLabel = "住所";
inline constexpr const char *TelLabel = "電話";
inline constexpr const char *FaxLabel = "ＦＡＸ";
inline constexpr const char *SchoolLabel = "学校名";
inline constexpr const char *PrincipalLabel = "校長";

// Closing words of an era date.
inline constexpr const char *DayWord = "日";
inline constexpr const char *BirthdayWord = "日生";
inline constexpr const char *NameSeparator = "　";

// The certifying sentence around the date (era, year, month and day).
inline constexpr const char *SentenceHead = "　上記の者は";
inline constexpr const char *GeneralTail = "日現在当校に在学していることを証明します。";
inline constexpr const char *TransferTail = "日迄当校に在学したことを証明します。";

// %1 the pupil's id as given.
inline constexpr const char *NoSuchPupil = "在学証明書を印刷する児童生徒（ID %1）が見つかりません．";

} // namespace pelmora::certificateTexts
