#pragma once

#include "reports/engine/RecordSource.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class QSqlQuery;

namespace pelmora {

class DataSession;

// The rows of one query (or rows read elsewhere), held whole when loaded and walked record by
// record as a report's pages need them. Fields are found by name, ignoring
// case (the server answers in lower case). A report's lists are one class
// or one school at most, so holding them costs little and frees the
// connection at once.
class QueryRecordSource : public RecordSource
{
public:
    // Runs the statement with its bound values; throws pelmora::Error.
    // The source is then before its first record: call first().
    void load(DataSession &session, const QString &sql, const QVariantMap &params = {});
    // Reads the rows of a query that has just run.
    void load(QSqlQuery &query);
    // Takes rows read elsewhere, their values in the order of `columns`.
    void setRows(const QStringList &columns, QList<QVariantList> rows);
    void clear();

    int count() const { return int(m_rows.size()); }
    int row() const { return m_row; }

    void first() override;
    void next() override;
    bool atEnd() const override { return m_atEnd; }
    bool isEmpty() const override { return m_rows.isEmpty(); }
    // Null for an unknown field and while no record is current.
    QVariant value(const QString &field) const override;

private:
    QHash<QString, int> m_columns; // lower-case name → column
    QList<QVariantList> m_rows;
    int m_row = -1;
    bool m_atEnd = true;
};

} // namespace pelmora
