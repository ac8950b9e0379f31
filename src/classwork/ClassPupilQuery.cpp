/*
 * Builds the WHERE text with its named parameters, and the ORDER BY columns, for listing one
 * class's pupils; callers join them into their own query.
 */
#include "classwork/ClassPupilQuery.h"
#include "data/rules/QueryIdioms.h"
#include "reports/common/ClassList.h"

namespace pelmora {

SqlCondition classPupilCondition(int grade, const QString &classCode, SexChoice sex, const QString &keyword)
{
    SqlCondition c;
    QStringList parts;
    if (grade != classList::SupportClassGrade) {
        parts << QStringLiteral("GAKUNEN = :GAKUNEN");
        c.params.insert(QStringLiteral(":GAKUNEN"), grade);
    }
    parts << QStringLiteral("CLASS = :CLASS");
    c.params.insert(QStringLiteral(":CLASS"), classCode);

    if (!keyword.isEmpty()) {
        const QString param = QStringLiteral(":KEYWORD");
        QStringList names;
        for (const char *field : {"SEI", "SEI_YOMI", "MEI", "MEI_YOMI"})
            names << idioms::likeCondition(QString::fromLatin1(field), param);
        // The four likeCondition clauses share the one :KEYWORD parameter and are bracketed so
        // that their ORs stay inside the AND joins.
        parts << QStringLiteral("(%1)").arg(names.join(QStringLiteral(" OR ")));
        c.params.insert(param, idioms::likeStartingWith(keyword));
    }
    if (sex == SexChoice::BoysOnly || sex == SexChoice::GirlsOnly) {
        parts << QStringLiteral("SEX = :SEX");
        // For grade 3, class "2", GirlsOnly and no keyword the text is "GAKUNEN = :GAKUNEN AND
        // CLASS = :CLASS AND SEX = :SEX" with :SEX false; BoysThenGirls and Mixed add no sex
        // filter.
        c.params.insert(QStringLiteral(":SEX"), sex == SexChoice::BoysOnly);
    }
    c.sql = parts.join(QStringLiteral(" AND "));
    return c;
}

QStringList classPupilOrder(ClassSortKey key, SexChoice sex)
{
    QStringList order;
    if (key != ClassSortKey::Number && sex != SexChoice::Mixed)
        order << QStringLiteral("SEX DESC");
    switch (key) {
    case ClassSortKey::Number:
        // Returns at once, so BANGOU alone orders the list whatever sex was chosen.
        return {QStringLiteral("BANGOU")};
    case ClassSortKey::Reading:
        order << QStringLiteral("SEI_YOMI") << QStringLiteral("MEI_YOMI");
        break;
    case ClassSortKey::Birthday:
        order << QStringLiteral("BIRTHDAY") << QStringLiteral("BIRTH_ORDER") << QStringLiteral("SEI_YOMI")
              << QStringLiteral("MEI_YOMI");
        break;
    }
    return order;
}

} // namespace pelmora
