#pragma once

#include <QDate>
#include <QString>

// What a date edit shows and reads back. A date edit may hold a whole date,
// a year and month (the month's first day is stored) or a year alone (its
// first of January).
namespace pelmora {

enum class DatePrecision { Day, YearMonth, Year };

// "令和8年4月1日", "令和8年4月", "令和8年"; a null date shows as empty text.
QString eraDateInputText(const QDate &date, DatePrecision precision);

// Reads what the user typed: western (2026/4/1, 2026-4, 2026) and era forms
// (令和8年4月1日, R8.4.1, H15.4, 令和元年), full-width digits too, cut to the
// precision. Empty text is no date (a null QDate). Text of no date form and a
// date that does not exist (2026/2/30) throw Error(Kind::Conversion).
QDate readDateInput(const QString &text, DatePrecision precision);

} // namespace pelmora
