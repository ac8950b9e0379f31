#include "data/school/MasterData.h"

#include "data/engine/DataSession.h"

namespace pelmora {

namespace {

bool hasRow(DataSession &session, const QString &sql)
{
    return !session.scalar(sql).isNull();
}

} // namespace

bool masterDataReady(DataSession &session)
{
    // Each check stops at the first row; the tables may be large.
    return hasRow(session, QStringLiteral("SELECT 1 FROM school_mst LIMIT 1"))
           && hasRow(session, QStringLiteral("SELECT 1 FROM staff_mst LIMIT 1"))
           && hasRow(session, QStringLiteral("SELECT 1 FROM class_mst LIMIT 1"));
}

} // namespace pelmora
