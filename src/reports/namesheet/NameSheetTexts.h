#pragma once

// Every text the class name sheet prints or says of its own.
namespace pelmora::nameSheetTexts {

inline constexpr const char *Caption = "学級別名票";
inline constexpr const char *DefaultTitle = "学　級　名　簿";
inline constexpr const char *NumberHeading = "番号";
inline constexpr const char *NameHeading = "氏　　名";
inline constexpr const char *EldestMark = "○";

// Option values that cannot be read; %1 the option, %2 what was given.
inline constexpr const char *BadClass = "%1 '%2' は「学年-組」の形ではありません（例: 1-2）．";
inline constexpr const char *BadChoice = "%1 '%2' は選べる値ではありません．";
// %1 the largest number of rows for the notation.
inline constexpr const char *BadRows = "名簿の行数は 1 から %1 までの整数で指定してください．";

} // namespace pelmora::nameSheetTexts
