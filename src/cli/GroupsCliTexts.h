/*
 * Holds the summaries and result messages of the new-classes and club-export commands;
 * NewClassesDone takes the grade and the number of pupils moved, so 3 and 28 report that 28 pupils
 * of grade 3 were moved.
 */
#pragma once

// The texts of pelmora-cli new-classes and club-export.
namespace pelmora::groupsCliTexts {

inline constexpr const char *NewClassesSummary = "学年 GRADE の「新組」を「組」に転記します（新組確定）。（管理者）";
inline constexpr const char *ClubExportSummary = "部活動等 ID の在籍者名簿をエクセルのブック FILE.xlsx に書き出します。（管理者）";
inline constexpr const char *GradeCaption = "学年";
inline constexpr const char *NewClassesDone = "%1 年: %2 名を新しい学級に移しました。";
inline constexpr const char *ClubExported = "%1: %2 名をファイル「%3」に書き出しました。";

} // namespace pelmora::groupsCliTexts
