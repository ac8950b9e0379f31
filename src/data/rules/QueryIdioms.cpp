/*
 * Builds SQL fragments and bind values shared by queries: enrolment on a reference date, pupils
 * not moved out, grade ranges by school kind, and LIKE patterns with their wildcards escaped.
 * Every line puts the pupil table's alias through one helper.
 */
#include "data/rules/QueryIdioms.h"

namespace pelmora::idioms {

namespace {

QString prefix(const QString &alias)
{
    // "S" becomes "S.", while "S." and an empty alias stay as they are, so either spelling works.
    if (alias.isEmpty() || alias.endsWith(QLatin1Char('.')))
        return alias;
    return alias + QLatin1Char('.');
}

} // namespace

QStringList enrolledOnLines(const QString &alias)
{
    const QString p = prefix(alias);
    return {QStringLiteral("AND ((%1MOVEIN_DATE IS NULL) OR %1MOVEIN_DATE <= %2)").arg(p, ReferenceDateParam),
            QStringLiteral("AND ((%1MOVEOUT_DATE IS NULL) OR %1MOVEOUT_DATE >= %2)").arg(p, ReferenceDateParam)};
}

QVariantMap enrolledOnParams(const QDate &referenceDate)
{
    return {{ReferenceDateParam, referenceDate}};
}

QString currentPupilsLine(const QString &alias)
{
    return QStringLiteral("AND %1MOVEOUT_DATE IS NULL").arg(prefix(alias));
}

std::optional<int> topGrade(const QString &schoolKind)
{
    if (schoolKind == ElementarySchool)
        return 6;
    if (schoolKind == JuniorHighSchool)
        return 3;
    return std::nullopt;
}

QString gradeRangeLine(int top, const QString &alias, Lead lead)
{
    // The first arg fills %1 and %2 together and the second fills %3: top 6 with alias "S" gives
    // "AND S.GAKUNEN BETWEEN 1 AND 6".
    return QStringLiteral("%1 %2GAKUNEN BETWEEN 1 AND %3")
        .arg(lead == Lead::Where ? QStringLiteral("WHERE") : QStringLiteral("AND"), prefix(alias))
        .arg(top);
}

QString likeEscaped(const QString &keyword)
{
    QString out;
    out.reserve(keyword.size() + 4);
    for (const QChar c : keyword) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString likeContaining(const QString &keyword)
{
    return QLatin1Char('%') + likeEscaped(keyword) + QLatin1Char('%');
}

QString likeStartingWith(const QString &keyword)
{
    return likeEscaped(keyword) + QLatin1Char('%');
}

QString likeCondition(const QString &column, const QString &param)
{
    return QStringLiteral("%1 LIKE %2 ESCAPE '\\'").arg(column, param);
}

} // namespace pelmora::idioms
