#pragma once

// Every text of the panels the record windows share (PupilFields,
// PupilPhotoPanel); the windows' labels are in each window's own texts.
namespace pelmora::panelTexts {

inline constexpr const char *Boy = "男";
inline constexpr const char *Girl = "女";

inline constexpr const char *PhotoFrameHint = "非表示時はダブルクリックで画像を表示する。コピー・貼り付けも可能。";
inline constexpr const char *PhotoDisplayTitle = "画像表示";
inline constexpr const char *PhotoDisplayOn = "する";
inline constexpr const char *PhotoDisplayOff = "しない";
inline constexpr const char *PhotoDisplayHint = "画像を表示すると、動作が遅くなります。必要に応じて切り替えてください。";

inline constexpr const char *NoAddress = "地図に表示する住所がありません。";
inline constexpr const char *NoBrowser = "地図を表示できませんでした。地図を開くブラウザが見つかりません。";

} // namespace pelmora::panelTexts
