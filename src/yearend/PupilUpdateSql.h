#pragma once

#include "data/engine/ConnectionSettings.h"
#include "yearend/PupilRow.h"

#include <QList>
#include <QString>
#include <QVariantList>

class QSqlQuery;

namespace pelmora {

// The UPDATE of student_mst that writes a batch of pupil rows at once, in
// the form that is quick on each engine. SQLite 3.15 has no UPDATE … FROM, so
// there each row binds its key and values and a CASE picks them; the server
// joins arrays of keys and values, one parameter each whatever the batch size.
class PupilUpdateSql
{
public:
    PupilUpdateSql(EngineType engine, QString commonAssignments, QList<RowColumn> columns);

    qsizetype batchSize() const;
    // Batches with the same key share one prepared statement.
    qsizetype statementKey(qsizetype n) const;
    QString sql(qsizetype n) const;
    void bind(QSqlQuery &update, const QList<PupilRow> &rows, qsizetype first, qsizetype n) const;

    // A server array literal ({"1-1 花子",NULL}); every element is quoted, so any text goes through.
    static QString arrayLiteral(const QVariantList &values);

private:
    QString serverSql() const;
    QString localSql(qsizetype n) const;

    EngineType m_engine;
    QString m_common;
    QList<RowColumn> m_columns;
};

} // namespace pelmora
