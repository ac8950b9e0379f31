/*
 * Reads KIND from the school_mst row with the lowest SCHOOL_ID. When the table has no row, it
 * throws an Error asking for the school information.
 */
#include "yearend/SchoolKind.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

namespace pelmora {

QString requireSchoolKind(DataSession &session)
{
    QSqlQuery q = session.exec(QStringLiteral("SELECT KIND FROM school_mst ORDER BY SCHOOL_ID"));
    if (!nextRow(q))
        throw Error(QStringLiteral("学校情報が登録されていません。\n"
                                   "先に学校情報（学校種別）を入力してください。"));
    return q.value(0).toString();
}

} // namespace pelmora
