/*
 * Builds the SQL text of the walking-group roster: the areas, a check that any group exists, one
 * area's groups with their leader, and the enrolled members of one group's households. Areas and
 * groups are read through the report's driver; members are read once per printed group.
 */
#include "reports/walking/WalkingQueries.h"

#include "data/engine/DataSession.h"
#include "data/rules/QueryIdioms.h"

#include <QStringList>

namespace pelmora::walkingQueries {

namespace {

// Empty when the group number holds digits alone.
QString withoutDigits(const QString &column)
{
    // Each pass strips one digit, so "12" becomes "" and "1班" becomes "班".
    QString expression = column;
    for (char digit = '0'; digit <= '9'; ++digit)
        expression = QStringLiteral("REPLACE(%1, '%2', '')").arg(expression, QChar::fromLatin1(digit));
    return expression;
}

} // namespace

QString areas()
{
    return QStringLiteral("SELECT DISTINCT TOUKOU_TIKUID, TOUKOU_TIKU FROM toukou_mst\n"
                          "ORDER BY TOUKOU_TIKUID, TOUKOU_TIKU");
}

bool hasGroups(DataSession &session)
{
    // A single row in toukou_mst is enough to count as having groups.
    return session.scalar(QStringLiteral("SELECT COUNT(*) FROM toukou_mst")).toInt() > 0;
}

QString groups()
{
    const QString isNumber = withoutDigits(QStringLiteral("T.TOUKOU_HAN")) + QStringLiteral(" = ''");
    return QStringList{
        QStringLiteral("SELECT T.TOUKOU_ID, T.TOUKOU_TIKU, T.TOUKOU_HAN, T.HANTYO_ID, T.MEETINGPLACE, T.MEETINGTIME,"),
        QStringLiteral("S.GAKUNEN, S.CLASS, S.SEI, S.MEI FROM toukou_mst T"),
        QStringLiteral("LEFT JOIN student_mst S ON T.HANTYO_ID = S.STUDENT_ID"),
        QStringLiteral("WHERE T.TOUKOU_TIKUID = :TIKUID"),
        QStringLiteral("ORDER BY CASE WHEN %1 THEN 0 ELSE 1 END,").arg(isNumber),
        QStringLiteral("CASE WHEN %1 THEN CAST(T.TOUKOU_HAN AS BIGINT) END, T.TOUKOU_HAN").arg(isNumber),
    }.join(u'\n');
}

QString members(int lowest, int highest)
{
    // The BETWEEN on S.GAKUNEN drops households with no pupil in the range, even though the
    // student join is a LEFT JOIN.
    QStringList lines{
        QStringLiteral("SELECT P.PARENT_ID, P.TOUKOU_ID, T.TIKU, S.STUDENT_ID, S.GAKUNEN, S.BANGOU, S.CLASS, S.SEI, S.MEI"),
        QStringLiteral("FROM parent_mst P"),
        QStringLiteral("LEFT JOIN student_mst S ON P.PARENT_ID = S.HOGOSYA_ID"),
        QStringLiteral("LEFT JOIN tiku_mst T ON P.TIKU_ID = T.TIKU_ID"),
        QStringLiteral("WHERE P.TOUKOU_ID = :TOUKOUID"),
        QStringLiteral("AND S.GAKUNEN BETWEEN %1 AND %2").arg(lowest).arg(highest),
    };
    lines << idioms::enrolledOnLines(QStringLiteral("S"))
          << QStringLiteral("ORDER BY S.GAKUNEN DESC, S.CLASS, S.BANGOU");
    return lines.join(u'\n');
}

QVariantMap memberParams(const QVariant &groupId, const QDate &today)
{
    QVariantMap params = idioms::enrolledOnParams(today);
    // The group id is bound as an integer; a null id becomes 0.
    params.insert(QStringLiteral(":TOUKOUID"), groupId.toInt());
    return params;
}

} // namespace pelmora::walkingQueries
