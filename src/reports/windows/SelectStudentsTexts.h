/*
 * Fixed captions, labels and messages of the pupil selection window and its name-label settings.
 * The window reads them from here; those with %1 or %2 are filled with QString::arg.
 */
#pragma once

// Texts of the pupil selection window (印刷対象者選択) and its label settings.
namespace pelmora::selectStudentsTexts {

inline constexpr const char *Caption = "印刷対象者選択";
inline constexpr const char *ExtractGroup = "対象者の抽出条件";
inline constexpr const char *WholeSchool = "全校";
inline constexpr const char *ByGrade = "学年";
inline constexpr const char *ByClass = "学級";
// %1 takes a grade number, one item per grade in the grade choice.
inline constexpr const char *GradeItem = "%1年";
inline constexpr const char *SelectAll = "全員を選択";
inline constexpr const char *SelectNone = "全員を選択解除";
inline constexpr const char *BusButton = "バス乗車人員名簿作成";
inline constexpr const char *BusHint = "市バスの乗車人員名簿を作成する";
inline constexpr const char *LabelButton = "氏名ラベル　プレビュー表示";
inline constexpr const char *Close = "閉じる";
// %1 is the number of ticked pupils, %2 the number shown.
inline constexpr const char *TickedCount = "選択 %1 名 / 表示 %2 名";

// Captions of the label settings: margins and gaps in millimetres, the grid of rows and columns,
// where printing starts, copies per pupil, notation, font and presets.
inline constexpr const char *LabelGroup = "氏名ラベル設定";
inline constexpr const char *MarginTop = "上余白";
inline constexpr const char *MarginBottom = "下余白";
inline constexpr const char *MarginLeft = "左余白";
inline constexpr const char *MarginRight = "右余白";
inline constexpr const char *Rows = "行数";
inline constexpr const char *Columns = "列数";
inline constexpr const char *GapVertical = "縦の間隔";
inline constexpr const char *GapHorizontal = "横の間隔";
// Begins with a space so it can follow a number directly, as a suffix.
inline constexpr const char *Millimetres = " mm";
inline constexpr const char *StartPosition = "印刷開始位置";
inline constexpr const char *StartRow = "行目";
inline constexpr const char *StartColumn = "列目";
inline constexpr const char *Copies = "一人あたりの印刷枚数";
inline constexpr const char *Notation = "氏名の表記";
inline constexpr const char *Kanji = "漢字かな混じり";
inline constexpr const char *Reading = "ひらがな";
inline constexpr const char *FontButton = "フォントの設定";
inline constexpr const char *PresetGroup = "プリセット";
inline constexpr const char *PresetNameLabel = "登録名";
inline constexpr const char *Register = "登録";
inline constexpr const char *Unregistered = "未登録";
// %1 comes on a line of its own after the fixed text.
inline constexpr const char *PresetNotSaved = "ラベル設定を保存できませんでした。\n%1";

} // namespace pelmora::selectStudentsTexts
