#include "reports/selection/SelectionQueries.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/QueryIdioms.h"

#include <QStringList>

namespace pelmora::selectionQueries {

QString enrolledPupils(int topGrade)
{
    QStringList lines{
        QStringLiteral("SELECT A.STUDENT_ID, A.GAKUNEN, A.CLASS, A.BANGOU, A.KOURYU_CLASS,"),
        QStringLiteral("A.SEI, A.MEI, A.SEI_YOMI, A.MEI_YOMI, A.BIRTHDAY, A.BIRTH_ORDER,"),
        QStringLiteral("A.SEX, A.MOVEIN_DATE, A.MOVEOUT_DATE, A.HOGOSYA_ID, B.HOGOSYA,"),
        QStringLiteral("B.HOGOSYA_YOMI, B.ZOKUGARA, B.SEI AS SEI2, B.FATHER, B.MOTHER, B.SEI_YOMI AS SEI2_YOMI,"),
        QStringLiteral("B.FATHER_YOMI, B.MOTHER_YOMI, B.ZIPCODE, C.ADDRESS AS ADDRESS_1, B.ADDRESS,"),
        QStringLiteral("B.ADDRESS2, B.TEL1 FROM student_mst A"),
        QStringLiteral("LEFT JOIN parent_mst B ON A.HOGOSYA_ID = B.PARENT_ID"),
        QStringLiteral("LEFT JOIN address_mst C ON B.ZIPCODE = C.ZIPCODE"),
        // "+" keeps the grade index out: reading the table through it fetches
        // every pupil's row by a jump of its own, several times slower than
        // one pass over the table.
        QStringLiteral("WHERE +A.GAKUNEN BETWEEN 1 AND %1").arg(topGrade),
    };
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
