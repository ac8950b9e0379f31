/*
 * Adapts a Qt item model to the record-source interface. first() rebuilds the map from lower-cased
 * heading to column and moves to row 0; next() moves one row on, asking the model for more rows
 * when it reaches the last one it holds; value() reads a cell of the current row by heading.
 * setModel() leaves the source at its end with no columns mapped, so value() returns an empty
 * QVariant until first() runs.
 */
#include "reports/engine/ModelRecordSource.h"

#include <QAbstractItemModel>

namespace pelmora {

ModelRecordSource::ModelRecordSource(QAbstractItemModel *model)
{
    setModel(model);
}

void ModelRecordSource::setModel(QAbstractItemModel *model)
{
    m_model = model;
    m_row = -1;
    m_atEnd = true;
    m_columns.clear();
}

int ModelRecordSource::rowCount() const
{
    return m_model ? m_model->rowCount() : 0;
}

bool ModelRecordSource::isEmpty() const
{
    if (!m_model)
        return true;
    // A model that fetches lazily can report no rows until it is asked, so one fetch is tried
    // before the source counts as empty.
    if (m_model->rowCount() == 0 && m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
    return m_model->rowCount() == 0;
}

void ModelRecordSource::first()
{
    // The model may have been given another query since the last run.
    mapColumns();
    m_atEnd = isEmpty();
    m_row = m_atEnd ? -1 : 0;
    if (!m_atEnd)
        notifyDataChanged();
}

void ModelRecordSource::next()
{
    if (m_atEnd)
        return;
    // More rows are fetched only at the last loaded row, so a lazily fetching model hands its rows
    // over in batches as the walk reaches them.
    if (m_row + 1 >= rowCount() && m_model->canFetchMore(QModelIndex()))
        m_model->fetchMore(QModelIndex());
    if (m_row + 1 >= rowCount()) {
        m_atEnd = true;
        return;
    }
    ++m_row;
    notifyDataChanged();
}

QVariant ModelRecordSource::value(const QString &field) const
{
    const int column = m_columns.value(field.toLower(), -1);
    if (!m_model || m_row < 0 || column < 0)
        return QVariant();
    return m_model->data(m_model->index(m_row, column), Qt::EditRole);
}

void ModelRecordSource::mapColumns()
{
    m_columns.clear();
    if (!m_model)
        return;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const QString heading = m_model->headerData(column, Qt::Horizontal).toString().toLower();
        // When two columns share a heading (ignoring case), the first one wins.
        if (!m_columns.contains(heading))
            m_columns.insert(heading, column);
    }
}

} // namespace pelmora
