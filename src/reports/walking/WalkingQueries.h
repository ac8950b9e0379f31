#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace pelmora {
class DataSession;
}

// The walking-group roster's statements. Values are bound, never written
// into the text.
namespace pelmora::walkingQueries {

// The walking-group areas.
QString areas();
bool hasGroups(DataSession &session);

// The groups of an area with their leader. Group numbers are text: those
// that are a number come first in numeric order (1, 2, 10), the others
// ("1班") after them by their text; a cast of every group number would fail
// on the server for the first that is not a number. Bind :TIKUID.
QString groups();

// Every enrolled pupil of the households of a group, oldest grade first,
// grades `lowest` to `highest`. Bind memberParams().
QString members(int lowest, int highest);
QVariantMap memberParams(const QVariant &groupId, const QDate &today);

} // namespace pelmora::walkingQueries
