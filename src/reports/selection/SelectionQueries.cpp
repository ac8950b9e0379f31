#include "reports/selection/SelectionQueries.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/QueryIdioms.h"

#include <QHash>
#include <QStringList>

namespace pelmora::selectionQueries {

QString enrolledPupils(int topGrade, const QStringList &columns)
{
    // Where each column of the working table comes from: the pupil (A), its
    // household (B) or the place name of the household's postal code (C).
    static const QHash<QString, QString> source{
        {u"HOGOSYA"_qs, u"B.HOGOSYA"_qs},           {u"HOGOSYA_YOMI"_qs, u"B.HOGOSYA_YOMI"_qs},
        {u"ZOKUGARA"_qs, u"B.ZOKUGARA"_qs},         {u"SEI2"_qs, u"B.SEI AS SEI2"_qs},
        {u"FATHER"_qs, u"B.FATHER"_qs},             {u"MOTHER"_qs, u"B.MOTHER"_qs},
        {u"SEI2_YOMI"_qs, u"B.SEI_YOMI AS SEI2_YOMI"_qs}, {u"FATHER_YOMI"_qs, u"B.FATHER_YOMI"_qs},
        {u"MOTHER_YOMI"_qs, u"B.MOTHER_YOMI"_qs},   {u"ZIPCODE"_qs, u"B.ZIPCODE"_qs},
        {u"ADDRESS_1"_qs, u"C.ADDRESS AS ADDRESS_1"_qs}, {u"ADDRESS"_qs, u"B.ADDRESS"_qs},
        {u"ADDRESS2"_qs, u"B.ADDRESS2"_qs},         {u"TEL1"_qs, u"B.TEL1"_qs},
    };
    QStringList selected;
    bool household = false;
    bool place = false;
    for (const QString &column : columns) {
        const QString from = source.value(column, u"A."_qs + column);
        household = household || from.startsWith(u"B."_qs) || from.startsWith(u"C."_qs);
        place = place || from.startsWith(u"C."_qs);
        selected << from;
    }
    QStringList lines{u"SELECT "_qs + selected.join(u", "_qs), u"FROM student_mst A"_qs};
    if (household)
        lines << u"LEFT JOIN parent_mst B ON A.HOGOSYA_ID = B.PARENT_ID"_qs;
    if (place)
        lines << u"LEFT JOIN address_mst C ON B.ZIPCODE = C.ZIPCODE"_qs;
    // "+" keeps the grade index out: reading the table through it fetches
    // every pupil's row by a jump of its own, several times slower than
    // one pass over the table.
    lines << QStringLiteral("WHERE +A.GAKUNEN BETWEEN 1 AND %1").arg(topGrade);
    lines << idioms::enrolledOnLines(QStringLiteral("A"));
    // The whole school's order; a missing class or number first on both engines.
    lines << QStringLiteral("ORDER BY A.GAKUNEN, CASE WHEN A.CLASS IS NULL THEN 0 ELSE 1 END, A.CLASS,")
          << QStringLiteral("CASE WHEN A.BANGOU IS NULL THEN 0 ELSE 1 END, A.BANGOU, A.STUDENT_ID");
    return lines.join(u'\n');
}

QVariantMap enrolledParams(const QDate &day)
{
    return idioms::enrolledOnParams(day);
}

QList<int> grades(DataSession &session, int topGrade)
{
    QSqlQuery query = session.exec(QStringLiteral("SELECT DISTINCT GAKUNEN FROM class_mst\n"
                                                  "WHERE GAKUNEN <> 9 AND GAKUNEN BETWEEN 1 AND :TOP\n"
                                                  "ORDER BY GAKUNEN"),
                                   {{QStringLiteral(":TOP"), topGrade}});
    QList<int> result;
    while (nextRow(query))
        result.append(query.value(0).toInt());
    return result;
}

QStringList classNames(DataSession &session)
{
    QSqlQuery query = session.exec(QStringLiteral("SELECT GAKUNEN, CLASS, CLASS_NAME FROM class_mst\n"
                                                  "ORDER BY GAKUNEN, CLASS"));
    QStringList result;
    while (nextRow(query))
        result.append(query.value(2).toString());
    return result;
}

SelectionView classView(DataSession &session, const QString &className)
{
    QSqlQuery query = session.exec(QStringLiteral("SELECT GAKUNEN, CLASS, CLASS_NAME FROM class_mst\n"
                                                  "WHERE CLASS_NAME = :NAME"),
                                   {{QStringLiteral(":NAME"), className}});
    if (!nextRow(query))
        return SelectionView::ofClass(0, QString());
    return SelectionView::ofClass(query.value(0).toInt(), query.value(1).toString());
}

} // namespace pelmora::selectionQueries
