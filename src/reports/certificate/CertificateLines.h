#pragma once

#include <QDate>
#include <QString>

// How the enrolment certificate writes its values. Numbers go in full
// width so they line up with the printed placeholders character for
// character.
namespace pelmora::certificateLines {

// Era name, year, 年, month, 月, day and `closing`, each number right-aligned
// in two places, all in full width: 2008-04-01 → 平成２０年　４月　１日.
QString eraDate(const QDate &date, const QString &closing);

// The certifying sentence: enrolled as of `date` (general) or up to `date`
// (transfer), in full width.
QString sentence(const QDate &date, bool transfer);

// The date the certificate speaks of: today, or for a transfer the day of
// leaving when there is one.
QDate certifiedDate(bool transfer, const QDate &moveOut, const QDate &today);

// The postal code with a hyphen after the third character when it is
// longer than that, in full width: 1234567 → １２３－４５６７.
QString postalCode(const QString &zipcode);

} // namespace pelmora::certificateLines
