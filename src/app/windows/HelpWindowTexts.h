#pragma once

// Every text of the help window of its own; the manual brings the rest.
namespace pelmora::helpTexts {

inline constexpr const char *Caption = "Pelmora ヘルプ";

} // namespace pelmora::helpTexts
