#include "yearend/GradeAdvance.h"

#include "data/engine/DataSession.h"
#include "data/engine/LocalPageCache.h"
#include "yearend/ProcessingYear.h"
#include "yearend/PupilRowWriter.h"
#include "data/engine/QueryRows.h"

#include <QDate>
#include <QSqlQuery>

namespace pelmora {

namespace {

// The values are worked out by the UPDATE from the row as it is when it is
// written, so an edit made by another user since the read is not undone.
const QString Assignments = QStringLiteral(
    "GAKUNEN = CAST(:YEAR AS INTEGER) - NENDO + 1, "
    "CLASS = CASE WHEN MOVEOUT_DATE < :APRIL1 THEN NULL ELSE CLASS END");

} // namespace

GradeAdvance::GradeAdvance(DataSession &session) : m_session(session) {}

QString GradeAdvance::progressText(int count)
{
    return QStringLiteral("学年設定中・・・（%1）件").arg(count);
}

GradeAdvanceResult GradeAdvance::run(int year)
{
    GradeAdvanceResult result;
    result.year = year;
    if (year <= 0)
        return result;
    checkProcessingYear(year, m_today);

    const LocalPageCache cache(m_session);

    // Rows that already have their grade and keep their class are not
    // written again: a second run for the same year writes nothing.
    const QDate april1(year, 4, 1);
    QList<PupilRow> rows;
    QSqlQuery q = m_session.exec(QStringLiteral("SELECT STUDENT_ID, SEI, MEI, NENDO, GAKUNEN, CLASS, MOVEOUT_DATE "
                                                "FROM student_mst ORDER BY STUDENT_ID"));
    while (nextRow(q)) {
        ++result.pupils;
        const int grade = q.value(4).toInt();
        const QString classCode = q.value(5).toString();
        const QDate left = q.value(6).toDate();
        const bool losesClass = !q.value(5).isNull() && left.isValid() && left < april1;
        if (grade == year - q.value(3).toInt() + 1 && !losesClass)
            continue;
        // Grade and class lead three indexes of the table.
        rows.append({q.value(0).toInt(), q.value(1).toString() + u' ' + q.value(2).toString(), {},
                     QString::number(grade).rightJustified(6, u'0') + u' ' + classCode});
        if (losesClass && !classCode.isEmpty())
            ++result.classesCleared;
    }
    q.finish();

    PupilRowWriter writer(m_session, QStringLiteral("学年更新"));
    writer.setCommonAssignments(Assignments, {{QStringLiteral(":YEAR"), year}, {QStringLiteral(":APRIL1"), april1}});
    if (m_progress)
        writer.setProgress([this](qsizetype written) { m_progress(int(written)); });
    writer.write(rows);
    result.changed = int(rows.size());
    return result;
}

} // namespace pelmora
