/*
 * Reads clubs and club members from club_mst and student_mst. members runs the query from
 * membersSql with the parameters from membersParams. A report can run that same pair itself, so
 * both list the same rows. clubs and club map rows to Club values.
 */
#include "groups/ClubMembers.h"
#include "groups/GroupsTexts.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/QueryIdioms.h"

#include <QStringList>

namespace pelmora::clubMembers {

QList<Club> clubs(DataSession &session)
{
    // Clubs sort by ORD first, and CLUB_ID breaks ties.
    QSqlQuery q = session.exec(QStringLiteral("SELECT CLUB_ID, CLUB FROM club_mst ORDER BY ORD, CLUB_ID"));
    QList<Club> out;
    while (nextRow(q))
        out.append({q.value(0), q.value(1).toString()});
    return out;
}

Club club(DataSession &session, int clubId)
{
    QSqlQuery q = session.exec(QStringLiteral("SELECT CLUB_ID, CLUB FROM club_mst WHERE CLUB_ID = :ID"),
                               {{QStringLiteral(":ID"), clubId}});
    // No row means no club has this id.
    if (!nextRow(q))
        throw Error(QString(groupsTexts::ClubGone).arg(clubId));
    return {q.value(0), q.value(1).toString()};
}

QString membersSql(const QString &schoolKind)
{
    QStringList lines{QStringLiteral("SELECT GAKUNEN, CLASS, SEI, MEI, SEI_YOMI, MEI_YOMI FROM student_mst"),
                      QStringLiteral("WHERE CLUB_ID = :CLUB")};
    // A school kind with no top grade adds no grade bound, so members of any grade are listed.
    if (const std::optional<int> top = idioms::topGrade(schoolKind))
        lines << idioms::gradeRangeLine(*top);
    // These lines use the placeholders that enrolledOnParams fills in membersParams, so the two
    // must stay paired.
    lines << idioms::enrolledOnLines();
    // STUDENT_ID keeps the order within a class the same on both engines.
    lines << QStringLiteral("ORDER BY GAKUNEN, CLASS, STUDENT_ID");
    return lines.join(u'\n');
}

QVariantMap membersParams(const QVariant &clubId, const QDate &day)
{
    QVariantMap params = idioms::enrolledOnParams(day);
    // The club id is bound as an int, added to the enrolment parameters for the day.
    params.insert(QStringLiteral(":CLUB"), clubId.toInt());
    return params;
}

QList<ClubMember> members(DataSession &session, const QVariant &clubId, const QString &schoolKind, const QDate &day)
{
    // No club (an empty club table) has no members: nothing to ask the engine.
    if (clubId.isNull() || !clubId.isValid())
        return {};
    QSqlQuery q = session.exec(membersSql(schoolKind), membersParams(clubId, day));
    QList<ClubMember> out;
    while (nextRow(q))
        out.append({q.value(0), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                    q.value(4).toString(), q.value(5).toString()});
    return out;
}

} // namespace pelmora::clubMembers
