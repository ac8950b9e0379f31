/*
 * Message templates for file failures, read as UTF-8: %1 takes the file's native path, %2 the
 * reason.
 */
#pragma once

namespace pelmora::fileErrorsTexts {

inline constexpr const char *CannotCreate = "ファイル「%1」を作成できません（%2）。";
inline constexpr const char *CannotRead = "ファイル「%1」を読み込めません（%2）。";
inline constexpr const char *CannotWrite = "ファイル「%1」に書き込めません（%2）。";
inline constexpr const char *DiskFull = "ディスクの空き容量が不足しています";

} // namespace pelmora::fileErrorsTexts
