/*
 * Supplies the district roster's SQL: the district list, a count that shows whether any district
 * exists, and the household statement with its parameters. households() uses LEFT JOINs to join
 * each pupil to the guardian, the postal-code place name and the walking group. It keeps one row
 * per household through BROTHER_ORDER = 1.
 */
#include "reports/district/DistrictQueries.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"

#include <QStringList>

namespace pelmora::districtQueries {

QString districts()
{
    // The CASE puts rows with a null ORD after all the others, whatever order the engine gives
    // nulls.
    return QStringLiteral("SELECT TIKU_ID, TIKU FROM tiku_mst\n"
                          "ORDER BY CASE WHEN ORD IS NULL THEN 1 ELSE 0 END, ORD, TIKU_ID");
}

bool hasDistricts(DataSession &session)
{
    // At least one row in tiku_mst is enough to make this true.
    return session.scalar(QStringLiteral("SELECT COUNT(*) FROM tiku_mst")).toInt() > 0;
}

QString households(int topGrade)
{
    QStringList lines{
        QStringLiteral("SELECT S.MEI, S.GAKUNEN, S.CLASS, S.BROTHERS,"),
        QStringLiteral("P.HOGOSYA, P.MOTHER, P.ZIPCODE, P.ADDRESS, P.ADDRESS2, P.TEL1, P.TOUKOU_ID,"),
        QStringLiteral("A.ADDRESS AS ADDRESS_1, T.TOUKOU_TIKU, T.TOUKOU_HAN"),
        QStringLiteral("FROM student_mst S"),
        QStringLiteral("LEFT JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID"),
        QStringLiteral("LEFT JOIN address_mst A ON P.ZIPCODE = A.ZIPCODE"),
        QStringLiteral("LEFT JOIN toukou_mst T ON P.TOUKOU_ID = T.TOUKOU_ID"),
        QStringLiteral("WHERE P.TIKU_ID = :TIKUCODE"),
        QStringLiteral("AND S.BROTHER_ORDER = 1"),
        idioms::gradeRangeLine(topGrade, QStringLiteral("S")),
    };
    lines << idioms::enrolledOnLines(QStringLiteral("S")) << QStringLiteral("ORDER BY S.GAKUNEN, S.CLASS, S.BANGOU");
    return lines.join(u'\n');
}

QVariantMap householdParams(const QVariant &districtId, const QDate &today)
{
    QVariantMap params = idioms::enrolledOnParams(today);
    // toInt() turns a non-numeric district id into 0.
    params.insert(QStringLiteral(":TIKUCODE"), districtId.toInt());
    return params;
}

} // namespace pelmora::districtQueries
