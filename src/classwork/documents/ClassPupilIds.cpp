/*
 * Reads the ids of one class's pupils in one query, using the workbench's class condition with no
 * sex filter and its attendance-number order.
 */
#include "classwork/documents/ClassPupilIds.h"

#include "classwork/ClassPupilQuery.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

namespace pelmora::documents {

QVariantList classPupilIds(DataSession &session, int grade, const QString &classCode)
{
    const SqlCondition condition = classPupilCondition(grade, classCode, SexChoice::Mixed);
    QStringList order = classPupilOrder(ClassSortKey::Number, SexChoice::Mixed);
    // STUDENT_ID after BANGOU settles the order of pupils with the same or no attendance number,
    // so repeated runs list them alike.
    order << QStringLiteral("STUDENT_ID");
    QSqlQuery query = session.exec(QStringLiteral("SELECT STUDENT_ID FROM student_mst WHERE %1 ORDER BY %2")
                                       .arg(condition.sql, order.join(QStringLiteral(", "))),
                                   condition.params);
    QVariantList ids;
    while (nextRow(query))
        ids << query.value(0);
    return ids;
}

} // namespace pelmora::documents
