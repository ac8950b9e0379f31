/*
 * Backs the 新組 window: the grade choices, the parsing and check of a grade, the grid's condition
 * and order, and apply. apply reads the pupils of the grade that have a non-empty NEWCLASS. It
 * then hands them to a PupilRowWriter that sets each pupil's CLASS from that value and clears
 * NEWCLASS.
 */
#include "groups/NewClassAssignment.h"
#include "groups/GroupsTexts.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/engine/LocalPageCache.h"
#include "yearend/PupilRowWriter.h"

namespace pelmora::newClassAssignment {

QList<int> gradeChoices(DataSession &session)
{
    // Grade 9, the special-support grade, and null grades are left out.
    QSqlQuery q = session.exec(QStringLiteral("SELECT DISTINCT GAKUNEN FROM class_mst WHERE GAKUNEN <> 9 "
                                              "AND GAKUNEN IS NOT NULL ORDER BY GAKUNEN"));
    QList<int> grades;
    while (nextRow(q))
        grades << q.value(0).toInt();
    return grades;
}

int gradeOf(const QString &text)
{
    bool ok = false;
    // Surrounding spaces are allowed, so " 3 " gives 3, while "3年" or an empty text fails.
    const int grade = text.trimmed().toInt(&ok);
    if (!ok)
        throw Error(QString(groupsTexts::NotAGrade).arg(text), Error::Kind::Conversion);
    return grade;
}

void requireClasses(DataSession &session, int grade)
{
    // Only whether a row exists matters, so the query stops at the first class.
    QSqlQuery q = session.exec(QStringLiteral("SELECT 1 FROM class_mst WHERE GAKUNEN = :GAKUNEN LIMIT 1"),
                               {{QStringLiteral(":GAKUNEN"), grade}});
    if (!nextRow(q))
        throw Error(QString(groupsTexts::GradeWithoutClasses).arg(grade), Error::Kind::Conversion);
}

SqlCondition pupilsOfGrade(int grade)
{
    return {QStringLiteral("GAKUNEN = :GAKUNEN"), {{QStringLiteral(":GAKUNEN"), grade}}};
}

QStringList pupilOrder()
{
    return {QStringLiteral("GAKUNEN"), QStringLiteral("CLASS"), QStringLiteral("BANGOU")};
}

int apply(DataSession &session, int grade)
{
    // The grade's rows lie all over student_mst: with the default page cache
    // the pass reads and decrypts the same pages again and again.
    const LocalPageCache cache(session);
    // Only the rows with a 新組 change; the rest would be posted unchanged.
    QSqlQuery q = session.exec(QStringLiteral("SELECT STUDENT_ID, SEI, MEI, NEWCLASS FROM student_mst "
                                              "WHERE GAKUNEN = :GAKUNEN AND NEWCLASS IS NOT NULL AND NEWCLASS <> '' "
                                              "ORDER BY CLASS, BANGOU, STUDENT_ID"),
                               {{QStringLiteral(":GAKUNEN"), grade}});
    QList<PupilRow> rows;
    while (nextRow(q)) {
        const QString newClass = q.value(3).toString();
        // The name is sei, an ideographic space and mei. values holds the one entry that pairs
        // with the single column given to setRowColumns.
        rows.append({.studentId = q.value(0).toInt(),
                     .name = q.value(1).toString() + u'\x3000' + q.value(2).toString(),
                     .values = {newClass},
                     .batchKey = newClass});
    }
    // Releases the select before the writer posts on the same session.
    q.finish();
    // When no pupil has a 新組, no writer is created and 0 is returned.
    if (rows.isEmpty())
        return 0;
    PupilRowWriter writer(session, QString::fromUtf8(groupsTexts::NewClassStep));
    // Every written row also gets NEWCLASS set to NULL, which empties the 新組 it was moved by.
    writer.setCommonAssignments(QStringLiteral("NEWCLASS = NULL"), {});
    // The one row column is CLASS, so each row's new class goes there.
    writer.setRowColumns({{QStringLiteral("CLASS"), QStringLiteral("VARCHAR(2)")}});
    writer.write(rows);
    // The count is of the rows handed to the writer.
    return int(rows.size());
}

} // namespace pelmora::newClassAssignment
