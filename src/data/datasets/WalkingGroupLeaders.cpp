/*
 * Reads the leader candidates for one walking group in a single joined query, from pupils through
 * their household's TOUKOU_ID. It returns them as pick-list choices keyed by STUDENT_ID.
 */
#include "data/datasets/WalkingGroupLeaders.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldFormats.h"
#include "data/rules/QueryIdioms.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

namespace pelmora {

QList<LookupChoice> walkingGroupLeaderCandidates(DataSession &session, int toukouId)
{
    // STUDENT_ID comes last in the ORDER BY so that pupils tied on grade, class and number always
    // come in the same order.
    const QStringList sql{
        QStringLiteral("SELECT S.STUDENT_ID, S.GAKUNEN, S.CLASS, S.SEI, S.MEI"),
        QStringLiteral("FROM student_mst S JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID"),
        QStringLiteral("WHERE P.TOUKOU_ID = :TOUKOUHAN"),
        QStringLiteral("AND S.GAKUNEN < 7"),
        idioms::currentPupilsLine(QStringLiteral("S")),
        QStringLiteral("ORDER BY S.GAKUNEN DESC, S.CLASS, S.BANGOU, S.STUDENT_ID"),
    };
    QSqlQuery q = session.exec(sql.join(QLatin1Char('\n')), {{QStringLiteral(":TOUKOUHAN"), toukouId}});
    QList<LookupChoice> leaders;
    while (nextRow(q))
        leaders.append({q.value(0).toInt(), pupilCaption(q.value(1), q.value(2), q.value(3), q.value(4))});
    return leaders;
}

} // namespace pelmora
