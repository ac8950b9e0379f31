/*
 * Builds the roster's pupil statement and the values bound to it as a pair that must agree.
 * pupils() picks its WHERE clause by whether the grade is classList::SupportClassGrade, and
 * pupilParams() adds :NEN only in the other case, so both must be given the same grade.
 */
#include "reports/roster/RosterQueries.h"

#include "reports/common/ClassList.h"

#include <QStringList>

namespace pelmora::rosterQueries {

QString pupils(int classGrade)
{
    QStringList lines{
        QStringLiteral("SELECT S.BANGOU, S.SEI, S.MEI, S.SEI_YOMI, S.MEI_YOMI, S.BIRTHDAY, S.BROTHER_ORDER, S.BROTHERS,"),
        QStringLiteral("P.FATHER, P.MOTHER, P.ADDRESS, P.ADDRESS2, A.ADDRESS AS ADDRESS_1,"),
        QStringLiteral("P.TEL1, P.TEL1_NAME, P.TEL2, P.TEL2_NAME, P.TEL3, P.TEL3_NAME,"),
        QStringLiteral("T.TIKU, U.TOUKOU_TIKU, C.CLUB"),
        QStringLiteral("FROM student_mst S"),
        QStringLiteral("LEFT JOIN parent_mst P ON S.HOGOSYA_ID = P.PARENT_ID"),
        QStringLiteral("LEFT JOIN address_mst A ON P.ZIPCODE = A.ZIPCODE"),
        QStringLiteral("LEFT JOIN tiku_mst T ON P.TIKU_ID = T.TIKU_ID"),
        QStringLiteral("LEFT JOIN toukou_mst U ON P.TOUKOU_ID = U.TOUKOU_ID"),
        QStringLiteral("LEFT JOIN club_mst C ON S.CLUB_ID = C.CLUB_ID"),
    };
    // Any grade other than the support grade yields the same text, so one prepared statement
    // serves every regular class and the grade itself travels as :NEN.
    if (classGrade == classList::SupportClassGrade) {
        lines << QStringLiteral("WHERE S.CLASS = :KUMI");
    } else {
        lines << QStringLiteral("WHERE S.GAKUNEN = :NEN") << QStringLiteral("AND S.CLASS = :KUMI");
    }
    lines << QStringLiteral("AND S.SEX = :SEI") << QStringLiteral("ORDER BY S.BANGOU");
    return lines.join(u'\n');
}

// :KUMI and :SEI are bound in every case; for grade 3, class code "2" and boys, the map holds
// :KUMI "2", :SEI true and :NEN 3.
QVariantMap pupilParams(int classGrade, const QString &classCode, bool boys)
{
    QVariantMap params{{QStringLiteral(":KUMI"), classCode}, {QStringLiteral(":SEI"), boys}};
    if (classGrade != classList::SupportClassGrade)
        params.insert(QStringLiteral(":NEN"), classGrade);
    return params;
}

} // namespace pelmora::rosterQueries
