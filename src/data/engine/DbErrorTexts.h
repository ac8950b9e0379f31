/*
 * Japanese messages toError gives for damaged, full or failing storage; %1 takes the detail text.
 */
#pragma once

namespace pelmora::dbErrorTexts {

inline constexpr const char *ReadStopped = "データの読み込みが途中で止まりました。処理は完了していません。";
inline constexpr const char *Damaged = "データファイルが壊れています。バックアップから戻してください。\n%1";
inline constexpr const char *DiskFull = "ディスクの空き容量が不足しています。データを書き込めませんでした。\n%1";
inline constexpr const char *DiskFault = "データファイルを読み書きできません（ディスクの障害）。\n%1";

} // namespace pelmora::dbErrorTexts
