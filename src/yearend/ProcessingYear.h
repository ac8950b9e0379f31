#pragma once

#include <QDate>
#include <QString>

namespace pelmora {

// The year field of the year dialog ("処理年度の設定"): a western year (2026,
// 2026年) or an era year (令和8, 令和元年, 平成30, R8, h30), full-width digits
// and letters alike. Returns the western year, or 0 for an empty field, which
// means the grade advance changes nothing. Throws Error(Kind::Conversion)
// for any other text.
int parseProcessingYear(const QString &text);

// A grade advance is accepted for the school year of `today` (from 1 April)
// and the next one only. Before April the office advances into the coming
// year; after it, a late run or a second run is for the year just begun. An
// earlier year would move every pupil back, and a later one (a typo such as
// 2036) would clear the class of every pupil who has ever left. Throws
// Error(Kind::Conversion) naming the years accepted; a year of 0 or less
// (nothing to do) passes.
void checkProcessingYear(int year, const QDate &today);

} // namespace pelmora
