#pragma once

// Every text of the pupil photo logic (PhotoFit).
namespace pelmora::photoTexts {

inline constexpr const char *NotLoaded = "画像読み込みに失敗しました．";
inline constexpr const char *NotStored = "写真を保存用の形式に変換できませんでした。";

} // namespace pelmora::photoTexts
