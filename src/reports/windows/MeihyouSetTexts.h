/*
 * Holds the window caption, group titles and choice labels of the name sheet's settings window as
 * UTF-8 string constants.
 */
#pragma once

// Every text of the name sheet's settings window.
namespace pelmora::meihyouSetTexts {

inline constexpr const char *Caption = "作成する名票に関する設定";
inline constexpr const char *TitleGroup = "名票の表題";
inline constexpr const char *NotationGroup = "氏名の表記";
inline constexpr const char *NotationKanji = "漢字かな混じり";
inline constexpr const char *NotationKana = "ひらがな";
inline constexpr const char *NotationBoth = "両方";
inline constexpr const char *ColumnsGroup = "記入欄の列数";
inline constexpr const char *HeadingGroup = "見出し行の高さ";
// The heading heights in millimetres are written into the label texts themselves.
inline constexpr const char *HeadingSmall = "小（5.5mm）";
inline constexpr const char *HeadingMedium = "中（20.0mm）";
inline constexpr const char *HeadingLarge = "大（40.0mm）";
inline constexpr const char *RowsGroup = "名簿の行数（1～50)";
inline constexpr const char *EldestGroup = "長子の表示（番号に○）";
inline constexpr const char *TeacherGroup = "学級担任名の表示";
// One yes/no pair of labels, not one per group.
inline constexpr const char *Yes = "する";
inline constexpr const char *No = "しない";
inline constexpr const char *Make = "名票作成";
inline constexpr const char *Close = "閉じる";

} // namespace pelmora::meihyouSetTexts
