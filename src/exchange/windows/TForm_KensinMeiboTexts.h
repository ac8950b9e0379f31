#pragma once

// Every text of the health-check roster window (TForm_KensinMeibo).
namespace pelmora::kensinMeiboTexts {

inline constexpr const char *Caption = "検診用名簿出力";
inline constexpr const char *GradesGroup = "出力対象";
inline constexpr const char *GradeBoxes[] = {"１年生", "２年生", "３年生", "４年生", "５年生", "６年生"};
inline constexpr const char *Kenkou = "健康づくり協会提出用";
inline constexpr const char *KenkouHint = "健康づくり協会に提出する名簿データを出力する";
inline constexpr const char *Undouki = "運動器検診用名簿";
inline constexpr const char *UndoukiHint = "運動器検診用の名簿データを出力する";
inline constexpr const char *Ok = "OK";

inline constexpr const char *SaveTitle = "検診用名簿の保存";
inline constexpr const char *SaveFilter = "Excel ブック (*.xlsx)";
// %1 how many pupils, %2 the file.
inline constexpr const char *Saved = "%1 名の名簿をファイル「%2」に書き出しました。";

} // namespace pelmora::kensinMeiboTexts
