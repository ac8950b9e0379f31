#pragma once

#include <QString>

namespace pelmora {

// The year field of the year dialog ("処理年度の設定"): a western year (2026,
// 2026年) or an era year (令和8, 令和元年, 平成30, R8, h30), full-width digits
// and letters alike. Returns the western year, or 0 for an empty field, which
// means the grade advance changes nothing. Throws Error(Kind::Conversion)
// for any other text.
int parseProcessingYear(const QString &text);

} // namespace pelmora
