#pragma once

// The headings and file names of the two health-check rosters.
namespace pelmora::healthRostersTexts {

// The health promotion association's roster (row 1).
inline constexpr const char *AssociationHeadings[] = {
    "学校名", "支援学級名", "学年", "クラス", "出席番号", "性別", "氏名（ｶﾅ）", "氏名（漢字）",
};
inline constexpr double AssociationWidths[] = {20, 11, 5.5, 5.5, 8.5, 5, 14, 14};

// The musculoskeletal check roster: two titles in row 1, headings in row 2.
inline constexpr const char *MotorTitle = "運動器検診名簿";
inline constexpr const char *MotorBirthdayTitle = "生年月日";
inline constexpr const char *MotorHeadings[] = {
    "学校名", "学校コード", "年", "組", "番号", "性別", "名前（漢字）", "名前（カナ）", "年", "月", "日",
};
inline constexpr double MotorWidths[] = {11.5, 8.5, 3.75, 3.75, 3.75, 3.75, 13, 11.5, 4.75, 4.75, 4.75};

inline constexpr const char *Male = "男";
inline constexpr const char *Female = "女";

inline constexpr const char *AssociationFileName = "健康づくり協会提出用名簿.xlsx";
inline constexpr const char *MotorFileName = "運動器検診用名簿.xlsx";

} // namespace pelmora::healthRostersTexts
