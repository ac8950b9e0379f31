/*
 * Holds the school information window's title, button, kind label, close-check messages and edit
 * labels as constant strings.
 */
#pragma once

// Every text of the school information window.
namespace pelmora::schoolInfoTexts {

inline constexpr const char *Caption = "学校情報";
inline constexpr const char *Close = "閉じる";
inline constexpr const char *Kind = "学校種別";
inline constexpr const char *CodeMissing = "所属電算コードが入力されていません";
inline constexpr const char *NameMissing = "学校の名称は必ず入力してください";
// %1 takes the field's label, %2 the full-width limit (half the byte size) and %3 the byte size,
// as tooLongMessage fills them.
inline constexpr const char *TooLong = "「%1」は全角%2文字（半角%3文字）以内で入力してください。";

// The edits' labels, top to bottom.
inline constexpr const char *SchoolId = "所属電算コード";
inline constexpr const char *SchoolName = "学校の名称";
inline constexpr const char *Zipcode = "郵便番号";
inline constexpr const char *Address = "学校の所在地";
inline constexpr const char *Tel = "電話番号";
inline constexpr const char *Fax = "FAX番号";
inline constexpr const char *Principal = "校長氏名";
inline constexpr const char *BranchName = "分校の名称";
inline constexpr const char *BranchAddress = "分校の所在地";

} // namespace pelmora::schoolInfoTexts
