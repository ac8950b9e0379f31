/*
 * Numbers the top grade's current pupils one after another in a fixed class and attendance order,
 * and reports one range per run of equal class codes. All pupils are read before the transaction
 * opens; then each gets its own update through one prepared statement.
 */
#include "yearend/DiplomaNumbering.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/rules/QueryIdioms.h"
#include "reports/common/PreparedQuery.h"

#include <QSqlQuery>

namespace pelmora {

QString DiplomaNumbering::pupilOrder(const QString &alias)
{
    const QString p = alias.isEmpty() ? QString() : alias + u'.';
    // The CASE terms sort empty class codes and attendance numbers after the others whatever the
    // engine does with NULLs; the student id breaks ties.
    return QStringLiteral("ORDER BY CASE WHEN %1CLASS IS NULL THEN 1 ELSE 0 END, %1CLASS,"
                          " CASE WHEN %1BANGOU IS NULL THEN 1 ELSE 0 END, %1BANGOU, %1STUDENT_ID")
        .arg(p);
}

QList<DiplomaRange> DiplomaNumbering::run(int topGrade, int start)
{
    QList<DiplomaRange> ranges;
    // A zero or negative start numbers nobody and writes nothing.
    if (start <= 0)
        return ranges;

    struct Pupil
    {
        qlonglong id;
        QString classCode;
    };
    QList<Pupil> pupils;
    {
        QSqlQuery query = m_session.exec(QStringLiteral("SELECT STUDENT_ID, CLASS FROM student_mst\n"
                                                        "WHERE GAKUNEN = :NEN\n")
                                             + idioms::currentPupilsLine() + u'\n' + pupilOrder({}),
                                         {{QStringLiteral(":NEN"), topGrade}});
        while (nextRow(query))
            pupils.append({query.value(0).toLongLong(), query.value(1).toString()});
    }
    if (pupils.isEmpty())
        return ranges;

    Transaction transaction(m_session);
    PreparedQuery update(m_session, QStringLiteral("UPDATE student_mst SET DIPLOMA_NO = :NO WHERE STUDENT_ID = :ID"));
    int number = start;
    for (const Pupil &pupil : pupils) {
        update.run({{QStringLiteral(":NO"), number}, {QStringLiteral(":ID"), pupil.id}});
        // A range opens whenever the class code differs from the previous pupil's: classes A, A, B
        // from start 10 give A 10 to 11 and B 12 to 12.
        if (ranges.isEmpty() || ranges.last().classCode != pupil.classCode)
            ranges.append({pupil.classCode, number, number});
        else
            ranges.last().last = number;
        ++number;
    }
    transaction.commit();
    return ranges;
}

} // namespace pelmora
