#pragma once

// What the launchers of the district, walking-group and year-end forms say.
namespace pelmora::schoolFormTexts {

// %1 the first number, %2 the last, %3 the backup note.
inline constexpr const char *DiplomaNumbered = "卒業証書番号を %1〜%2 号に設定しました。%3";

} // namespace pelmora::schoolFormTexts
