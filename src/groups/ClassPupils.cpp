/*
 * Builds the condition and order for the pupils of one class, and reads the cleaning groups
 * offered in the grid's drop-down.
 */
#include "groups/ClassPupils.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

namespace pelmora::classPupils {

namespace {
// The grade class_mst gives special-support classes; their pupils are matched by class code alone.
constexpr int SupportClassGrade = 9;
}

SqlCondition of(const QVariant &grade, const QString &classCode)
{
    // A null or non-numeric grade converts to 0 and so takes the grade-and-class branch below.
    if (grade.toInt() == SupportClassGrade)
        return {QStringLiteral("CLASS = :CLASS"), {{QStringLiteral(":CLASS"), classCode}}};
    return {QStringLiteral("GAKUNEN = :GAKUNEN AND CLASS = :CLASS"),
            {{QStringLiteral(":GAKUNEN"), grade.toInt()}, {QStringLiteral(":CLASS"), classCode}}};
}

QStringList order()
{
    return {QStringLiteral("BANGOU")};
}

QList<LookupChoice> cleaningGroupChoices(DataSession &session)
{
    QSqlQuery q = session.exec(QStringLiteral("SELECT SEISOU_ID, HANNAME, BASYO FROM seisou_mst ORDER BY SEISOU_ID"));
    QList<LookupChoice> out;
    while (nextRow(q)) {
        // The label is the group name alone when the area is empty; otherwise it is the name, a
        // full-width space and the area.
        const QString area = q.value(2).toString();
        out.append({q.value(0), area.isEmpty() ? q.value(1).toString()
                                               : q.value(1).toString() + QStringLiteral("　") + area});
    }
    return out;
}

} // namespace pelmora::classPupils
