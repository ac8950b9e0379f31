#pragma once

// What the year-end steps of the main window ask before they change every
// pupil, and what they say when they are done.
namespace pelmora::shellTexts {

// %1 the processing year, %2 its 1 April as an era date.
inline constexpr const char *GradeAdvanceQuestion = "学年更新（処理年度 %1年）\n\n"
                                                    "すべての児童生徒の学年を、入学年度から設定し直します。\n"
                                                    "%2より前に転出した児童生徒は、学級を外します。\n\n"
                                                    "実行しますか？";
// %1 year, %2 pupils, %3 changed, %4 classes cleared.
inline constexpr const char *GradeAdvanceDone = "学年更新が終わりました（処理年度 %1年）。\n\n"
                                                "児童生徒 %2件のうち %3件を変更しました。\n"
                                                "そのうち転出により学級を外した児童生徒：%4件";

inline constexpr const char *SiblingQuestion =
    "兄弟姉妹情報更新\n\n"
    "すべての世帯について、児童生徒の出生順と兄弟姉妹の一覧を設定し直します。\n\n"
    "実行しますか？";
// %1 top grade, %2 households, %3 households with pupils, %4 pupils, %5 changed.
inline constexpr const char *SiblingDone = "兄弟姉妹情報の更新が終わりました（1〜%1年）。\n\n"
                                           "世帯 %2件（児童生徒のいる世帯 %3件）\n"
                                           "児童生徒 %4件のうち %5件を変更しました。";

} // namespace pelmora::shellTexts
