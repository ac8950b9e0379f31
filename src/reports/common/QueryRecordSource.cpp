/*
 * Copies a query's rows, or rows given directly, into memory, with a map from lower-case field
 * name to column. It then walks them with first() and next(), calling notifyDataChanged each time
 * a record becomes current. Each load or setRows starts from clear(), so the source sits at its
 * end until first() is called.
 */
#include "reports/common/QueryRecordSource.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

#include <QSqlRecord>

namespace pelmora {

void QueryRecordSource::load(DataSession &session, const QString &sql, const QVariantMap &params)
{
    QSqlQuery query = session.exec(sql, params);
    load(query);
}

void QueryRecordSource::load(QSqlQuery &query)
{
    clear();
    const QSqlRecord record = query.record();
    for (int column = 0; column < record.count(); ++column) {
        const QString name = record.fieldName(column).toLower();
        // When two columns share a name regardless of case, the first one keeps the name.
        if (!m_columns.contains(name))
            m_columns.insert(name, column);
    }
    while (nextRow(query)) {
        QVariantList values;
        values.reserve(record.count());
        for (int column = 0; column < record.count(); ++column)
            values.append(query.value(column));
        m_rows.append(std::move(values));
    }
}

void QueryRecordSource::setRows(const QStringList &columns, QList<QVariantList> rows)
{
    clear();
    for (int column = 0; column < columns.size(); ++column) {
        const QString name = columns.at(column).toLower();
        if (!m_columns.contains(name))
            m_columns.insert(name, column);
    }
    m_rows = std::move(rows);
}

void QueryRecordSource::clear()
{
    m_columns.clear();
    m_rows.clear();
    m_row = -1;
    m_atEnd = true;
}

void QueryRecordSource::first()
{
    // On no rows, first() leaves the source at its end with no current record and sends no
    // notification.
    m_atEnd = m_rows.isEmpty();
    m_row = m_atEnd ? -1 : 0;
    if (!m_atEnd)
        notifyDataChanged();
}

void QueryRecordSource::next()
{
    if (m_atEnd)
        return;
    // Stepping past the last row marks the end but keeps m_row on the last record, so value()
    // still reads that record and no notification is sent.
    if (m_row + 1 >= count()) {
        m_atEnd = true;
        return;
    }
    ++m_row;
    notifyDataChanged();
}

QVariant QueryRecordSource::value(const QString &field) const
{
    const int column = m_columns.value(field.toLower(), -1);
    if (m_row < 0 || column < 0)
        return QVariant();
    return m_rows.at(m_row).at(column);
}

} // namespace pelmora
