/*
 * Builds the SQL that lists classes, sharing one select-and-join head between the all-classes and
 * one-class forms. It also reads the grade of the current class record.
 */
#include "reports/common/ClassList.h"

#include "reports/engine/RecordSource.h"

#include <QStringList>

namespace pelmora::classList {

namespace {

QStringList classLines()
{
    // The LEFT JOIN keeps classes without a teacher, whose TANNIN_NAME is null.
    return {
        QStringLiteral("SELECT C.GAKUNEN, C.CLASS, C.CLASS_NAME, F.NAME AS TANNIN_NAME"),
        QStringLiteral("FROM class_mst C"),
        QStringLiteral("LEFT JOIN staff_mst F ON C.TANNIN = F.STAFF_ID"),
    };
}

} // namespace

QString sql()
{
    return (classLines() << QStringLiteral("ORDER BY C.GAKUNEN, C.CLASS")).join(u'\n');
}

QString oneClassSql()
{
    return (classLines() << QStringLiteral("WHERE C.GAKUNEN = :NEN AND C.CLASS = :KUMI")).join(u'\n');
}

int grade(const RecordSource &classes)
{
    // toInt gives 0 for a null or non-numeric grade.
    return classes.value(QStringLiteral("GAKUNEN")).toInt();
}

} // namespace pelmora::classList
