#pragma once

// Every text of the count date dialog (TForm_InputDate).
namespace pelmora::inputDateTexts {

inline constexpr const char *Caption = "集計日";
inline constexpr const char *Prompt = "集計の基準日を指定：";
inline constexpr const char *Ok = "OK";
inline constexpr const char *Cancel = "キャンセル";
inline constexpr const char *DateRequired = "集計の基準日を入力してください。";
// The widest era date the label beside the date edit shows.
inline constexpr const char *WidestEraDate = "令和88年88月88日";

} // namespace pelmora::inputDateTexts
