#pragma once

// The desktop program's own texts before its main window exists.
namespace pelmora::desktopTexts {

inline constexpr const char *Caption = "Pelmora";
inline constexpr const char *AlreadyRunning = "すでにプログラムは起動しています。";

} // namespace pelmora::desktopTexts
