#pragma once

// The messages of a post or delete that finds its record changed or deleted
// by another user since it was read.
namespace pelmora::rowConflictTexts {

inline constexpr const char *ChangedOrDeleted = "このデータは他の利用者によって変更または削除されています。";
inline constexpr const char *AlreadyDeleted = "このデータは他の利用者によって既に削除されています。";

} // namespace pelmora::rowConflictTexts
