#pragma once

#include <QList>
#include <QString>

namespace pelmora {

// Field width of BROTHERS, in CP932 bytes.
inline constexpr int BrothersWidth = 30;

// A pupil's sibling entry: grade, "-", class, a blank and the given name
// ("3-1 花子"; "3- 花子" without a class).
QString siblingEntry(int grade, const QString &classCode, const QString &givenName);

// BROTHERS of the pupil at position `self` among a household's entries
// (eldest first): the other entries from the youngest to the eldest, one per
// line (CR LF), cut to the field's width without splitting a character.
QString brothersText(const QList<QString> &entriesEldestFirst, qsizetype self);

} // namespace pelmora
