#include "yearend/PupilRowWriter.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/DbErrors.h"
#include "yearend/PupilUpdateSql.h"
#include "yearend/YearEndTexts.h"

#include <QSqlQuery>

#include <algorithm>

namespace pelmora {

PupilRowWriter::PupilRowWriter(DataSession &session, QString stepName)
    : m_session(session), m_stepName(std::move(stepName))
{
}

void PupilRowWriter::setCommonAssignments(const QString &sql, const QVariantMap &values)
{
    m_commonSql = sql;
    m_common = values;
}

QSqlQuery &PupilRowWriter::statement(Statements &statements, const PupilUpdateSql &sql, qsizetype n)
{
    const qsizetype key = sql.statementKey(n);
    auto it = statements.find(key);
    if (it == statements.end()) {
        QSqlQuery update(m_session.database());
        if (!update.prepare(sql.sql(n)))
            throw toError(update.lastError(), m_session.engine());
        for (auto v = m_common.constBegin(); v != m_common.constEnd(); ++v)
            update.bindValue(v.key(), v.value());
        it = statements.insert(key, update);
    }
    return *it;
}

qsizetype PupilRowWriter::writeRange(Statements &statements, const PupilUpdateSql &sql, const QList<PupilRow> &rows,
                                     qsizetype from, qsizetype to, qsizetype batch, std::optional<Error> &failure,
                                     bool report)
{
    for (qsizetype first = from; first < to; first += batch) {
        const qsizetype n = qMin(batch, to - first);
        QSqlQuery &update = statement(statements, sql, n);
        sql.bind(update, rows, first, n);
        try {
            m_session.exec(update);
        } catch (const Error &e) {
            failure.emplace(e);
            return first;
        }
        if (report && m_progress)
            m_progress(first + n);
    }
    return to;
}

void PupilRowWriter::write(const QList<PupilRow> &rows)
{
    const qsizetype count = rows.size();
    if (count == 0)
        return;
    const PupilUpdateSql sql(m_session.engine(), m_commonSql, m_columns);
    const qsizetype batch = sql.batchSize();
    std::optional<Error> failure;
    {
        // Declared before the transaction, so the statements are released
        // after it ends: the server cannot drop one inside an aborted transaction.
        Statements statements;
        Transaction transaction(m_session);
        QList<PupilRow> byBatchKey = rows;
        std::stable_sort(byBatchKey.begin(), byBatchKey.end(),
                         [](const PupilRow &a, const PupilRow &b) { return a.batchKey < b.batchKey; });
        writeRange(statements, sql, byBatchKey, 0, count, batch, failure, true);
        if (!failure) {
            transaction.commit();
            return;
        }
    }

    // A failed UPDATE leaves none of its rows, and the server abandons the
    // whole transaction. Find the first row the engine refuses, writing in
    // list order row by row...
    std::optional<Error> refusal;
    qsizetype refused = 0;
    {
        Statements statements;
        Transaction transaction(m_session);
        refused = writeRange(statements, sql, rows, 0, count, 1, refusal, false);
        if (!refusal) {
            transaction.commit();   // the row was released meanwhile
            return;
        }
    }
    // ...then keep the rows before it.
    {
        Statements statements;
        Transaction transaction(m_session);
        std::optional<Error> other;
        writeRange(statements, sql, rows, 0, refused, batch, other, false);
        if (other)
            throw *other;
        transaction.commit();
    }
    stoppedAt(rows, refused, *refusal);
}

void PupilRowWriter::stoppedAt(const QList<PupilRow> &rows, qsizetype index, const Error &cause)
{
    const PupilRow &row = rows.at(index);
    // One arg() call: a name that contains "%1" stays as typed.
    throw Error(QString(yearEndTexts::StoppedAtRow)
                    .arg(m_stepName, row.name, QString::number(row.studentId), QString::number(index), cause.message()),
                cause.kind());
}

} // namespace pelmora
