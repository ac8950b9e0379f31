#pragma once

#include "yearend/PupilRow.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QSqlQuery;

namespace pelmora {

class DataSession;
class Error;
class PupilUpdateSql;

// Writes many pupil rows of student_mst in one transaction, a batch of rows
// per UPDATE. The year-end steps behave as if they posted row by row in
// order: when an engine error (a row another user holds, a refused value)
// stops a batch, the work is redone row by row up to the first row the
// engine refuses, the rows before it are committed, and an Error names that
// pupil.
class PupilRowWriter
{
public:
    PupilRowWriter(DataSession &session, QString stepName);

    // Assignments the same for every row ("GAKUNEN = CAST(:YEAR AS INTEGER) - NENDO + 1")
    // and the values of their parameters.
    void setCommonAssignments(const QString &sql, const QVariantMap &values);
    void setRowColumns(const QList<RowColumn> &columns) { m_columns = columns; }
    // Called after each batch of the first try with the number of rows written so far.
    void setProgress(std::function<void(qsizetype written)> progress) { m_progress = std::move(progress); }

    // Writes the rows as if one by one in list order (see above).
    void write(const QList<PupilRow> &rows);

private:
    // Prepared statements of one transaction, by PupilUpdateSql::statementKey.
    using Statements = QHash<qsizetype, QSqlQuery>;

    QSqlQuery &statement(Statements &statements, const PupilUpdateSql &sql, qsizetype n);
    // Writes rows [from, to) in UPDATEs of `batch` rows; returns the start of
    // the UPDATE that failed (its error in failure), or `to`.
    qsizetype writeRange(Statements &statements, const PupilUpdateSql &sql, const QList<PupilRow> &rows,
                         qsizetype from, qsizetype to, qsizetype batch, std::optional<Error> &failure, bool report);
    [[noreturn]] void stoppedAt(const QList<PupilRow> &rows, qsizetype index, const Error &cause);

    DataSession &m_session;
    QString m_stepName;
    QString m_commonSql;
    QVariantMap m_common;
    QList<RowColumn> m_columns;
    std::function<void(qsizetype)> m_progress;
};

} // namespace pelmora
