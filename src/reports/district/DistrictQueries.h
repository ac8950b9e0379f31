#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace pelmora {
class DataSession;
}

// The district roster's statements. Values are bound, never written into
// the text.
namespace pelmora::districtQueries {

// The districts in their display order; those without an order come last
// on either engine, then by their id.
QString districts();
bool hasDistricts(DataSession &session);

// The households of a district, each once through its eldest pupil
// (BROTHER_ORDER 1) enrolled on the day, in grade, class and attendance
// order, with place name (ADDRESS_1) and walking group. Bind
// householdParams().
QString households(int topGrade);
QVariantMap householdParams(const QVariant &districtId, const QDate &today);

} // namespace pelmora::districtQueries
