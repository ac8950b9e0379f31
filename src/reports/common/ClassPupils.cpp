/*
 * Builds a class's pupil query and its bound parameters together. Both depend on whether the grade
 * is the support-class grade, so the placeholders in the SQL always match the names bound.
 */
#include "reports/common/ClassPupils.h"

#include "reports/common/ClassList.h"

#include <QStringList>

namespace pelmora::classPupils {

QString sql(int classGrade, const QString &columns)
{
    QStringList lines{QStringLiteral("SELECT ") + columns, QStringLiteral("FROM student_mst")};
    // For grade 9 with class "1", the query has only WHERE CLASS = :KUMI and params() binds only
    // :KUMI to "1".
    if (classGrade == classList::SupportClassGrade)
        lines << QStringLiteral("WHERE CLASS = :KUMI");
    else
        lines << QStringLiteral("WHERE GAKUNEN = :NEN") << QStringLiteral("AND CLASS = :KUMI");
    // The id keeps pupils of one number in one order on both engines.
    lines << QStringLiteral("ORDER BY BANGOU, STUDENT_ID");
    return lines.join(u'\n');
}

QVariantMap params(int classGrade, const QString &classCode)
{
    QVariantMap values{{QStringLiteral(":KUMI"), classCode}};
    // Binding :NEN only here matches the SQL, which uses it only for grades other than 9.
    if (classGrade != classList::SupportClassGrade)
        values.insert(QStringLiteral(":NEN"), classGrade);
    return values;
}

} // namespace pelmora::classPupils
