/*
 * Holds the summary, the usage line and the messages of the document command as UTF-8 C strings
 * whose %1, %2 and %3 markers are filled with QString::arg; Written takes the document name, the
 * number of pupils and the file, and UnknownDocument takes the given name and the known names
 * joined by '|'.
 */
#pragma once

// The messages of pelmora-cli document.
namespace pelmora::cli::documentCliTexts {

inline constexpr const char *Summary = "指導要録・健康診断票・児童調査票・教科用図書給与証明を PDF に書き出すか、印刷する";
inline constexpr const char *Usage = "youroku1|youroku2|kenshin|tyousa|textbook (--pupil ID | --class GRADE-CLASS | --blank) "
                                     "(--pdf FILE [--xlsx DIR] | --print [--printer NAME] [--print-copies N])";
inline constexpr const char *DocumentCaption = "帳票名";
inline constexpr const char *UnknownDocument = "帳票「%1」はありません（%2 のどれかです）。";
inline constexpr const char *OneMode = "--pupil、--class、--blank のどれか一つを指定してください。";
inline constexpr const char *NoSuchMode = "帳票「%1」はこの方法では出力できません。";
inline constexpr const char *Written = "%1：%2 人分を %3 に書き出しました。";

} // namespace pelmora::cli::documentCliTexts
