/*
 * Holds the summary, the kind caption, the error messages and the two roster names of
 * health-roster as UTF-8 strings filled with QString::arg; GradeAboveTop takes the top grade first
 * and the refused grade second, so 3 and 5 say the grades run from 1 to 3 while 5 was given.
 */
#pragma once

// The texts of pelmora-cli health-roster.
namespace pelmora::healthRosterCliTexts {

inline constexpr const char *Summary =
    "検診用名簿をエクセルのブック FILE.xlsx に書き出します。association は健康づくり協会提出用（全学年）、"
    "motor は運動器検診用名簿（--grades の学年、省略すると小学校は 4,6 年、中学校は 2 年）。（管理者）";
inline constexpr const char *KindCaption = "名簿の種類（association または motor）";
inline constexpr const char *NotAKind = "名簿の種類 '%1' は指定できません（association、motor のどれか）。";
inline constexpr const char *GradesOnlyForMotor = "--grades は motor（運動器検診用名簿）にだけ指定できます。";
inline constexpr const char *NotAGrade = "--grades '%1' を読み取れません（4,6 のように 1〜6 の学年をコンマで区切って指定してください）。";
inline constexpr const char *GradeAboveTop = "この学校の学年は 1〜%1 です（--grades に %2 が指定されています）。";
// %1 the roster, %2 how many pupils, %3 the file.
inline constexpr const char *Written = "%1: %2 名をファイル「%3」に書き出しました。";
inline constexpr const char *AssociationName = "健康づくり協会提出用";
inline constexpr const char *MotorName = "運動器検診用名簿";

} // namespace pelmora::healthRosterCliTexts
