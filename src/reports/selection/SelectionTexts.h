#pragma once

// Texts of the pupil selection's logic: the grid's headings and the
// messages about the preset file and the command line's choices.
namespace pelmora::selectionTexts {

inline constexpr const char *GradeHeading = "年";
inline constexpr const char *ClassHeading = "組";
inline constexpr const char *NumberHeading = "番号";
inline constexpr const char *SeiHeading = "姓";
inline constexpr const char *MeiHeading = "名";
inline constexpr const char *GuardianHeading = "保護者";
inline constexpr const char *TickHeading = "選択";

inline constexpr const char *DefaultPresetName = "コクヨLBP-7656";
inline constexpr const char *LoadedNameDefault = "プリセット";
inline constexpr const char *FirstPresetNameDefault = "プリセット１";

inline constexpr const char *PresetFileDamaged =
    "ラベル設定ファイル「%1」を読み込めませんでした（%2）。既定の設定を使います。";
inline constexpr const char *PresetFileRefused = "ラベル設定ファイル「%1」を読み込めません（%2）。";
// %1 the largest size read, in MB.
inline constexpr const char *PresetTooLarge = "ファイルが大きすぎます。読み込めるのは %1 MB までです";
inline constexpr const char *PresetNotUtf8 = "文字コードが UTF-8 ではありません";
inline constexpr const char *PresetBadLine = "%1 行目が設定の形式ではありません";
inline constexpr const char *PresetMissing = "ラベル設定ファイル「%1」にプリセット%2 が登録されていません。";

inline constexpr const char *BadClassOption = "%1 の値「%2」は「学年-組」の形で指定してください。";
inline constexpr const char *BadStartOption = "%1 の値「%2」は「行,列」の形で、行は 1～%3、列は 1～%4 の範囲で指定してください。";
inline constexpr const char *GradeAndClassBoth = "--grade と --class は同時に指定できません。";

} // namespace pelmora::selectionTexts
