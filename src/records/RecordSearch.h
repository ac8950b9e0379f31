#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

// The searches of the pupil and household windows: conditions with the
// keyword as a bound parameter, its LIKE wildcards escaped, and the orders
// the windows offer.
namespace pelmora {

struct SqlCondition
{
    QString sql;           // empty: every row
    QVariantMap params;
};

// Households whose guardian, surname, father or mother, or the reading of
// any of them, begins with the keyword. An empty keyword gives every row.
SqlCondition guardianKeywordCondition(const QString &keyword);
QStringList guardianOrder();   // by the reading of the guardian's name

// Pupils whose surname, given name or either reading contains the keyword.
SqlCondition pupilKeywordCondition(const QString &keyword);

// The pupil list's 並べ替えキー.
enum class PupilSortKey {
    Reading,         // 氏名よみ
    ClassNumber,     // 年組出席番号
    ClassReading,    // 年組氏名よみ (boys first)
    ClassBirthday,   // 年組生年月日 (boys first)
};
QStringList pupilOrder(PupilSortKey key);

} // namespace pelmora
