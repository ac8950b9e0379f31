#pragma once

#include <QString>
#include <QTime>
#include <QVariant>

// How some fields read on screen and in lists, and how their typed text is
// read back. Windows, reports and models all use these, so a value reads the
// same everywhere.
namespace pelmora {

// Class name used when none is given: grade, hyphen, class (3, "1" → "3-1").
// Empty when either part is missing.
QString defaultClassName(const QVariant &grade, const QVariant &classCode);

// Caption of a walking group in lists: district, two half-width blanks,
// group and 班 (東, 10 → "東  10班").
QString walkingGroupCaption(const QVariant &district, const QVariant &group);

// A pupil in a pick list: grade-class, surname and given name
// ("3-1 山田 太郎").
QString pupilCaption(const QVariant &grade, const QVariant &classCode, const QVariant &sei, const QVariant &mei);

// Meeting time as shown: hour without a leading zero and two-digit minutes
// (07:30 → "7:30"); no time shows as empty text.
QString meetingTimeText(const QVariant &time);

// Reads a typed time of day ("7:30", "07:30", " 7:30", "7:30:00"). Text with
// no digits (an empty or untouched mask) is no time and gives a null QTime;
// anything else that is not a time of day throws Error(Kind::Conversion)
// naming the field by label.
QTime parseTimeText(const QString &text, const QString &label);

// parseTimeText for the walking group's 集合時刻.
QTime parseMeetingTime(const QString &text);

} // namespace pelmora
