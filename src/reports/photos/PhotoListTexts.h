#pragma once

// Every text the photo list prints of its own.
namespace pelmora::photoListTexts {

inline constexpr const char *Caption = "顔写真一覧";

} // namespace pelmora::photoListTexts
