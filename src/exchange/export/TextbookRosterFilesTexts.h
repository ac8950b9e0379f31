/*
 * The two messages writtenSoFar adds when a roster run stops at a file.
 */
#pragma once

namespace pelmora::textbookRosterFilesTexts {

inline constexpr const char *NoneWritten = "名簿ファイルは1件も出力していません。";
inline constexpr const char *SomeWritten = "名簿ファイルの出力を中止しました。出力済みの名簿ファイルは %1件です（%2）。";

} // namespace pelmora::textbookRosterFilesTexts
