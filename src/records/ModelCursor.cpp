/*
 * Tracks the current row of a DatasetModel through its own QItemSelectionModel and carries out the
 * NavigationTarget moves over it. Each move first calls commitInput and submits an edited row
 * before changing rows. currentRowChanged does the same when a view moves the selection. If that
 * post is refused, a zero-delay timer selects the edit row again, with m_returning set so this
 * move is not handled as a new one. stateChanged is emitted after each change of row, model or
 * edit state.
 */
#include "records/ModelCursor.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"

#include <QTimer>

namespace pelmora {

ModelCursor::ModelCursor(DatasetModel *model, QObject *parent)
    : NavigationTarget(parent), m_model(model), m_selection(new QItemSelectionModel(model, this))
{
    // Selection changes made by any view sharing selection() go through currentRowChanged.
    connect(m_selection, &QItemSelectionModel::currentRowChanged, this, &ModelCursor::currentRowChanged);
    auto changed = [this] { Q_EMIT stateChanged(); };
    connect(model, &QAbstractItemModel::modelReset, this, changed);
    connect(model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(model, &QAbstractItemModel::dataChanged, this, changed);
    // Any data change on the edit row marks an inserted row as typed into, which isUntouchedInsert
    // reads.
    connect(model, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex &from, const QModelIndex &to) {
        const int row = m_model ? m_model->editRow() : -1;
        if (row >= from.row() && row <= to.row())
            m_insertTouched = true;
    });
}

bool ModelCursor::isUntouchedInsert() const
{
    return m_model && m_model->isInserting() && !m_insertTouched;
}

int ModelCursor::count() const
{
    return m_model ? m_model->rowCount() : 0;
}

int ModelCursor::current() const
{
    const QModelIndex i = m_selection->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool ModelCursor::isEditing() const
{
    // Also counts as editing after edit() was called while a row is current, even before the model
    // itself is editing.
    return m_model && (m_model->isEditing() || (m_editRequested && current() >= 0));
}

bool ModelCursor::isInserting() const
{
    return m_model && m_model->isInserting();
}

void ModelCursor::select(int row)
{
    if (row < 0 || row >= count()) {
        m_selection->clearCurrentIndex();
        m_selection->clearSelection();
        return;
    }
    // Keeps the current column, or column 0 when there is none, and selects the whole row.
    const int column = qMax(0, m_selection->currentIndex().column());
    m_selection->setCurrentIndex(m_model->index(row, column),
                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ModelCursor::toFirst()
{
    select(count() > 0 ? 0 : -1);
    Q_EMIT stateChanged();
}

void ModelCursor::currentRowChanged(const QModelIndex &now, const QModelIndex &before)
{
    // Skips the move made when returning to a refused row, and does nothing once the model has
    // been deleted.
    if (m_returning || !m_model)
        return;
    m_editRequested = false;
    const bool typed = commitInput();
    const int editRow = m_model->editRow();
    // Posts only when leaving the edit row or clearing the current index; a move within the edit
    // row posts nothing.
    if (editRow >= 0 && (!now.isValid() || now.row() != editRow)) {
        if (!typed || !m_model->submit()) {
            // Back to the refused row, once the view has finished its move.
            const int back = m_model->editRow();
            // m_returning keeps this selection from running the post logic again.
            QTimer::singleShot(0, this, [this, back] {
                m_returning = true;
                select(back);
                m_returning = false;
                Q_EMIT stateChanged();
            });
        }
    }
    Q_EMIT stateChanged();
}

bool ModelCursor::moveTo(int row)
{
    if (!m_model || row < 0 || row >= count() || !commitInput())
        return false;
    // Moving to the edit row itself does not post.
    if (m_model->isEditing() && m_model->editRow() != row && !m_model->submit())
        return false;
    select(row);
    return true;
}

bool ModelCursor::insert()
{
    if (!m_model || !commitInput() || (m_model->isEditing() && !m_model->submit()))
        return false;
    // A new row goes before the current one, as a form's Insert puts it.
    const int row = qMax(0, current());
    if (!m_model->insertRow(row))
        return false;
    // A fresh insert counts as untouched until data changes on it.
    m_insertTouched = false;
    // Selecting the new row with m_returning set keeps currentRowChanged from posting it.
    m_returning = true;
    select(row);
    m_returning = false;
    Q_EMIT stateChanged();
    return true;
}

bool ModelCursor::edit()
{
    if (current() < 0)
        return false;
    m_editRequested = true;
    Q_EMIT stateChanged();
    return true;
}

bool ModelCursor::remove()
{
    const int row = current();
    if (!m_model || row < 0)
        return false;
    if (!m_model->removeRow(row))
        return false;
    m_editRequested = false;
    // Selects the row that took its place, or the new last row. For example, removing row 4 of 5
    // leaves 4 rows and selects row 3; removing the only row clears the selection.
    select(qMin(row, count() - 1));
    Q_EMIT stateChanged();
    return true;
}

bool ModelCursor::post()
{
    if (!m_model || !commitInput())
        return false;
    if (!m_model->submit())
        return false;
    m_editRequested = false;
    Q_EMIT stateChanged();
    return true;
}

void ModelCursor::cancel()
{
    if (!m_model)
        return;
    const int row = current();
    const bool inserting = m_model->isInserting();
    m_model->revert();
    m_editRequested = false;
    // Only a revert of an insert clamps the selection to the rows that remain.
    if (inserting)
        select(qMin(row, count() - 1));
    Q_EMIT stateChanged();
}

bool ModelCursor::refresh()
{
    // Pending edits are stored first; a refused post cancels the reload.
    if (!m_model || !commitInput() || (m_model->isEditing() && !m_model->submit()))
        return false;
    const int row = current();
    try {
        m_model->reload();
    } catch (const Error &e) {
        // A reload error is reported through failed instead of being thrown.
        Q_EMIT failed(e.message());
        return false;
    }
    // Keeps the same row position, clamped: -1 becomes 0, a row past the new end becomes the last
    // row, and no rows clears the selection.
    select(qMin(qMax(row, 0), count() - 1));
    Q_EMIT stateChanged();
    return true;
}

} // namespace pelmora
