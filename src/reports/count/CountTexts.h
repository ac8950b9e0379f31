/*
 * Holds the fixed Japanese texts that the enrolment summary prints: its caption and title, the
 * column headings, the subtotal suffix and total label, the as-of word, and the note on the two
 * bracket styles used for special-support counts.
 */
#pragma once

// Every text the enrolment count summary prints of its own.
namespace pelmora::countTexts {

inline constexpr const char *Caption = "児童生徒数集計";
inline constexpr const char *Title = "児童生徒数集計表";
inline constexpr const char *GradeHeading = "年";
inline constexpr const char *ClassHeading = "組";
inline constexpr const char *ClassNameHeading = "学級名";
inline constexpr const char *BoysHeading = "男子";
inline constexpr const char *GirlsHeading = "女子";
inline constexpr const char *TotalHeading = "合計";
inline constexpr const char *HouseholdsHeading = "Ｐ戸数";
inline constexpr const char *RemarksHeading = "備　　　　　　考";
inline constexpr const char *SubtotalSuffix = " 年計";
inline constexpr const char *TotalLabel = " 総　計";
inline constexpr const char *AsOf = "現在";
inline constexpr const char *Note = "[ ]は特別支援学級在籍者の外数　　( )は内数";

} // namespace pelmora::countTexts
