#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// How the roster writes a pupil's values into its cells.
namespace pelmora::rosterRows {

// "SEI MEI" with a half-width blank between; also for the readings.
QString fullName(const QVariant &family, const QVariant &given);

// Era form "平 3. 4. 2" (first character of the era, each number in two
// places); "平  .  .  " when there is no birthday.
QString birthday(const QVariant &date);

// The postal-code place name followed directly by the street address, and
// the second address line under it; empty parts are left out.
QString address(const QVariant &placeName, const QVariant &address, const QVariant &address2);

// "P" for the eldest pupil of a household, else nothing.
QString eldestMark(const QVariant &brotherOrder);

// The heading's school year: today's era year, less one before April.
QString schoolYear(const QDate &today);

// Title and club caption by the school kind; any other kind keeps the
// template's (an empty title and 部活動等).
QString title(const QString &schoolKind);
QString clubCaption(const QString &schoolKind);

} // namespace pelmora::rosterRows
