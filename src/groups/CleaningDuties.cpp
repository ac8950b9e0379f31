/*
 * Swaps the teacher, meeting place and cleaning area of two seisou_mst rows. exchange reads both
 * rows, then writes each row with the other's values, all inside one Transaction. dutiesOf and
 * give throw a Conflict Error for a missing row, and the throw skips the commit.
 */
#include "groups/CleaningDuties.h"
#include "groups/GroupsTexts.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

#include <QVariantList>

namespace pelmora::cleaningDuties {

namespace {

// Returns the three duties in the order TEACHER, SYUUGOU, BASYO, and give reads them back by that
// same index.
QVariantList dutiesOf(DataSession &session, int group)
{
    QSqlQuery q = session.exec(QStringLiteral("SELECT TEACHER, SYUUGOU, BASYO FROM seisou_mst WHERE SEISOU_ID = :ID"),
                               {{QStringLiteral(":ID"), group}});
    if (!nextRow(q))
        throw Error(QString(groupsTexts::GroupGone).arg(group), Error::Kind::Conflict);
    return {q.value(0), q.value(1), q.value(2)};
}

void give(DataSession &session, int group, const QVariantList &duties)
{
    // An empty value moves as empty.
    const auto valueOf = [](const QVariant &v) { return v.toString().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(v.toString()); };
    QSqlQuery q = session.exec(QStringLiteral("UPDATE seisou_mst SET TEACHER = :TEACHER, SYUUGOU = :SYUUGOU, "
                                              "BASYO = :BASYO WHERE SEISOU_ID = :ID"),
                               {{QStringLiteral(":TEACHER"), valueOf(duties[0])},
                                {QStringLiteral(":SYUUGOU"), valueOf(duties[1])},
                                {QStringLiteral(":BASYO"), valueOf(duties[2])},
                                {QStringLiteral(":ID"), group}});
    // No affected row means the group was deleted between the read and this write.
    if (q.numRowsAffected() != 1)
        throw Error(QString(groupsTexts::GroupGone).arg(group), Error::Kind::Conflict);
}

} // namespace

bool exchange(DataSession &session, const QVariant &upperGroup, const QVariant &lowerGroup)
{
    const int upper = upperGroup.toInt();
    const int lower = lowerGroup.toInt();
    // For the same id twice, nothing is read or written.
    if (upper == lower)
        return false;
    Transaction transaction(session);
    // Both reads come before either write. Reading the lower group after the first give would copy
    // back values that were already swapped.
    const QVariantList upperDuties = dutiesOf(session, upper);
    const QVariantList lowerDuties = dutiesOf(session, lower);
    give(session, upper, lowerDuties);
    give(session, lower, upperDuties);
    // The commit comes only after both writes succeed, which keeps the both-or-neither rule.
    transaction.commit();
    return true;
}

} // namespace pelmora::cleaningDuties
