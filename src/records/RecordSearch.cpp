/*
 * Builds SQL conditions that OR a LIKE test of each name field against one bound :KEYWORD
 * parameter, with patterns made by the idioms helpers, and gives the fixed sort orders of the
 * pupil and household lists. An empty keyword gives an empty condition, which selects every row.
 */
#include "records/RecordSearch.h"
#include "data/rules/QueryIdioms.h"

namespace pelmora {

namespace {

SqlCondition anyFieldLike(const QStringList &fields, const QString &pattern)
{
    // Every field shares the one parameter, so the keyword is bound once.
    const QString param = QStringLiteral(":KEYWORD");
    QStringList parts;
    for (const QString &f : fields)
        parts << idioms::likeCondition(f, param);
    return {parts.join(QStringLiteral(" OR ")), {{param, pattern}}};
}

} // namespace

SqlCondition guardianKeywordCondition(const QString &keyword)
{
    // An empty keyword returns a default SqlCondition, whose empty sql selects every row.
    if (keyword.isEmpty())
        return {};
    static const QStringList fields{
        QStringLiteral("HOGOSYA"), QStringLiteral("HOGOSYA_YOMI"), QStringLiteral("SEI"),
        QStringLiteral("SEI_YOMI"), QStringLiteral("FATHER"), QStringLiteral("FATHER_YOMI"),
        QStringLiteral("MOTHER"), QStringLiteral("MOTHER_YOMI")};
    // Households match on a prefix, while pupils below match anywhere in the name.
    return anyFieldLike(fields, idioms::likeStartingWith(keyword));
}

QStringList guardianOrder()
{
    return {QStringLiteral("HOGOSYA_YOMI")};
}

SqlCondition pupilKeywordCondition(const QString &keyword)
{
    if (keyword.isEmpty())
        return {};
    static const QStringList fields{QStringLiteral("SEI"), QStringLiteral("SEI_YOMI"), QStringLiteral("MEI"),
                                    QStringLiteral("MEI_YOMI")};
    return anyFieldLike(fields, idioms::likeContaining(keyword));
}

QStringList pupilOrder(PupilSortKey key)
{
    switch (key) {
    case PupilSortKey::Reading:
        return {QStringLiteral("SEI_YOMI"), QStringLiteral("MEI_YOMI")};
    case PupilSortKey::ClassNumber:
        return {QStringLiteral("GAKUNEN"), QStringLiteral("CLASS"), QStringLiteral("BANGOU")};
    case PupilSortKey::ClassReading:
        // SEX DESC sorts each class's sex values in descending order before the readings.
        return {QStringLiteral("GAKUNEN"), QStringLiteral("CLASS"), QStringLiteral("SEX DESC"),
                QStringLiteral("SEI_YOMI"), QStringLiteral("MEI_YOMI")};
    case PupilSortKey::ClassBirthday:
        return {QStringLiteral("GAKUNEN"), QStringLiteral("CLASS"), QStringLiteral("SEX DESC"),
                QStringLiteral("BIRTHDAY"), QStringLiteral("BIRTH_ORDER")};
    }
    // Reached only by a value outside the enum, which gets no order.
    return {};
}

} // namespace pelmora
