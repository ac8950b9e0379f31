#pragma once

// Every text of the walking-group editor (TForm_Toukouhan).
namespace pelmora::toukouhanTexts {

inline constexpr const char *Caption = "登校班マスタ";
inline constexpr const char *Close = "閉じる";

// The grid's columns: field, title, width in full-width characters.
struct ShownColumn
{
    const char *column;
    const char *title;
    int widthChars;
};
inline constexpr ShownColumn GridColumns[] = {
    {"TOUKOU_ID", "班ID", 3},       {"TOUKOU_TIKUID", "地区ID", 3}, {"TOUKOU_TIKU", "登校地区", 6},
    {"TOUKOU_HAN", "班", 3},        {"HANTYOSEI", "班長", 5},       {"HANTYOMEI", "名", 5},
    {"MEETINGPLACE", "集合場所", 8}, {"MEETINGTIME", "集合時刻", 4},
};

inline constexpr const char *DistrictIdLabel = "登校地区ID：";
inline constexpr const char *DistrictLabel = "登校地区：";
inline constexpr const char *GroupLabel = "班：";
inline constexpr const char *LeaderLabel = "班長：";
inline constexpr const char *PlaceLabel = "集合場所：";
inline constexpr const char *TimeLabel = "集合時刻：";

} // namespace pelmora::toukouhanTexts
