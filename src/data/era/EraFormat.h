#pragma once

#include <QDate>
#include <QString>

#include <optional>

// Era date texts as forms and rosters print them, and the parser of typed dates.
namespace pelmora {

// "令和8年4月1日"; with padNumbers each number is right-aligned in two places: "令和 8年 4月 1日".
QString eraDateText(const QDate &date, bool padNumbers = false);

// Roster form: first character of the era, then year, month and day each right-aligned
// in two places after a point: "平 3. 4. 2". A null date gives the blank form "平  .  .  ".
QString eraShortDate(const QDate &date);

// The school year a day belongs to (it begins on 1 April): 2026-03-31 → 2025, 2026-04-01 → 2026.
int schoolYearOf(const QDate &day);

// School year on date (it begins in April): "令和 7 年度" for 2026-03-31, "令和 8 年度" for 2026-04-01.
QString schoolYearText(const QDate &date);

// Reads 2026/4/1, 2026-04-01, 2026.4.1, 2026年4月1日, 令和8年4月1日 (元年 too), R8.4.1,
// h15/4/1 (letters M T S H R); full-width digits and letters are accepted.
// Returns nullopt for text of no such form and throws Error(Kind::Conversion)
// for a date that does not exist (2026/2/30, H0.4.1, R8.13.1).
std::optional<QDate> parseEraOrWesternDate(const QString &text);

} // namespace pelmora
