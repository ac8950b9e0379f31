#pragma once

// The texts of a refused post (RefusedPost).
namespace pelmora::refusedPostTexts {

// %1: the refusal, e.g. "このデータは他の利用者によって変更または削除されています。"
inline constexpr const char *ReloadQuestion = "%1最新の内容を読み込み直しますか？";

} // namespace pelmora::refusedPostTexts
