/*
 * Keeps a RecordList's selection and a one-row DatasetModel in step. A change of the current list
 * row loads the record with that row's key, and leaving an edited record first commits input and
 * posts it. m_quiet marks selection changes made here so currentRowChanged ignores them.
 * m_editRequested records an edit() asked for before the model itself edits. m_insertTouched is
 * cleared by insert() and set by any data change of the record. After a post, refreshKey updates
 * the list row, and a newly inserted record is selected.
 */
#include "records/RecordCursor.h"
#include "common/Error.h"
#include "data/datasets/DatasetModel.h"
#include "records/RecordList.h"

#include <QTimer>

namespace pelmora {

RecordCursor::RecordCursor(RecordList *list, DatasetModel *record, QObject *parent)
    : NavigationTarget(parent), m_list(list), m_record(record), m_selection(new QItemSelectionModel(list, this))
{
    connect(m_selection, &QItemSelectionModel::currentRowChanged, this, &RecordCursor::currentRowChanged);
    auto changed = [this] { Q_EMIT stateChanged(); };
    connect(record, &QAbstractItemModel::dataChanged, this, changed);
    connect(list, &QAbstractItemModel::modelReset, this, changed);
    // This is set on every data change, not only during inserts. isUntouchedInsert also requires
    // isInserting, so that does no harm.
    connect(record, &QAbstractItemModel::dataChanged, this, [this] { m_insertTouched = true; });
}

bool RecordCursor::isUntouchedInsert() const
{
    return m_record && m_record->isInserting() && !m_insertTouched;
}

int RecordCursor::recordRow() const
{
    if (!m_record || m_record->rowCount() == 0)
        return -1;
    // Outside an insert, the loaded record is row 0, because loadRecord's condition matches a
    // single key.
    return m_record->isInserting() ? m_record->editRow() : 0;
}

QVariant RecordCursor::currentKey() const
{
    if (!m_record || m_record->isInserting() || m_record->rowCount() == 0)
        return {};
    return m_record->value(0, m_list->keyField());
}

int RecordCursor::count() const
{
    return m_list ? m_list->rowCount() : 0;
}

int RecordCursor::current() const
{
    const QModelIndex i = m_selection->currentIndex();
    return i.isValid() ? i.row() : -1;
}

bool RecordCursor::isEditing() const
{
    // An edit() request counts as editing only while a record is shown, even before the model has
    // changed.
    return m_record && (m_record->isEditing() || (m_editRequested && recordRow() >= 0));
}

bool RecordCursor::isInserting() const
{
    return m_record && m_record->isInserting();
}

void RecordCursor::loadRecord(const QVariant &key)
{
    // Loading another record drops any pending edit request.
    m_editRequested = false;
    const QString param = QStringLiteral(":KEY");
    // A null key matches no row: the record model is empty but loaded.
    m_record->setCondition(QStringLiteral("%1 = %2").arg(m_list->keyField(), param), {{param, key}});
    // A failed reload is reported through failed. recordChanged and stateChanged are still
    // emitted, so forms follow the empty state.
    try {
        m_record->reload();
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
    }
    Q_EMIT recordChanged(recordRow());
    Q_EMIT stateChanged();
}

void RecordCursor::select(int row)
{
    // Quiet, so currentRowChanged neither posts nor loads. select loads the record itself below.
    // An out-of-range row clears the selection, and keyAt gives null, which loads an empty record.
    m_quiet = true;
    if (row < 0 || row >= count()) {
        m_selection->clearCurrentIndex();
        m_selection->clearSelection();
    } else {
        m_selection->setCurrentIndex(m_list->index(row, 0),
                                     QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    m_quiet = false;
    loadRecord(m_list->keyAt(row));
}

bool RecordCursor::postPending()
{
    // Posts only when the model is actually editing. A refusal from commitInput or from post
    // returns false.
    return commitInput() && (!m_record->isEditing() || post());
}

void RecordCursor::currentRowChanged(const QModelIndex &now, const QModelIndex &before)
{
    if (m_quiet)
        return;
    // The view has already moved. A zero-delay timer puts the previous row back after the current
    // signal has been handled. The restore runs quiet so it does not come back here.
    if (!commitInput() || (m_record->isEditing() && !post())) {
        // Keep the refused record: back to its row once the view has moved.
        const int back = before.isValid() ? before.row() : -1;
        QTimer::singleShot(0, this, [this, back] {
            m_quiet = true;
            if (back >= 0) {
                m_selection->setCurrentIndex(m_list->index(back, 0),
                                             QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            } else {
                m_selection->clearCurrentIndex();
                m_selection->clearSelection();
            }
            m_quiet = false;
            Q_EMIT stateChanged();
        });
        return;
    }
    // An invalid index loads the null key, which leaves the record empty.
    loadRecord(m_list->keyAt(now.isValid() ? now.row() : -1));
}

bool RecordCursor::reloadList(const QVariant &key)
{
    if (m_record->isEditing() && !postPending())
        return false;
    // Without a key, the current record is re-found after the reload. If its row has gone, the
    // first row is selected, or none when the list is empty.
    const QVariant keep = key.isNull() ? currentKey() : key;
    m_list->reload();
    const int row = m_list->rowOfKey(keep);
    select(row >= 0 ? row : (count() > 0 ? 0 : -1));
    return true;
}

bool RecordCursor::moveTo(int row)
{
    // Out-of-range rows are refused before anything is posted.
    if (row < 0 || row >= count() || !postPending())
        return false;
    select(row);
    return true;
}

bool RecordCursor::insert()
{
    if (!postPending())
        return false;
    // An unloaded record model is first loaded with the null key, which gives an empty loaded
    // model to append the new row to.
    if (!m_record->isLoaded())
        loadRecord(QVariant());
    if (!m_record->insertRow(m_record->rowCount()))
        return false;
    m_insertTouched = false;
    Q_EMIT recordChanged(recordRow());
    Q_EMIT stateChanged();
    return true;
}

bool RecordCursor::edit()
{
    if (recordRow() < 0)
        return false;
    m_editRequested = true;
    Q_EMIT stateChanged();
    return true;
}

bool RecordCursor::remove()
{
    // Removing a record still being inserted just discards it.
    if (m_record->isInserting()) {
        cancel();
        return true;
    }
    const QVariant key = currentKey();
    if (key.isNull())
        return false;
    const int row = current();
    if (!m_record->removeRow(0))
        return false;
    m_list->removeKey(key);
    // The same position is selected again, clamped to the new end. Removing row 4 of 5 selects row
    // 3, and removing the only row selects −1.
    select(qMin(row, count() - 1));
    return true;
}

bool RecordCursor::post()
{
    if (!commitInput())
        return false;
    if (!m_record->isEditing()) {
        m_editRequested = false;
        Q_EMIT stateChanged();
        return true;
    }
    // Both values are taken before submit, since the key is then read from that same row.
    const bool inserting = m_record->isInserting();
    const int row = m_record->editRow();
    if (!m_record->submit())
        return false;
    const QVariant key = m_record->value(row, m_list->keyField());
    try {
        // refreshKey adds or updates the list row. A new record is then selected, which reloads it
        // by key and clears the edit request in loadRecord. A refreshKey error is only reported,
        // because the record itself was written.
        const int listRow = m_list->refreshKey(key);
        if (inserting) {
            select(listRow);   // the new record becomes the one shown
            return true;
        }
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
    }
    m_editRequested = false;
    Q_EMIT stateChanged();
    return true;
}

void RecordCursor::cancel()
{
    // Captured before revert, because only a discarded insert changes which row forms show.
    const bool inserting = m_record->isInserting();
    m_record->revert();
    m_editRequested = false;
    if (inserting)
        Q_EMIT recordChanged(recordRow());
    Q_EMIT stateChanged();
}

bool RecordCursor::refresh()
{
    // Errors from reloadList become the failed signal and a false result.
    try {
        return reloadList();
    } catch (const Error &e) {
        Q_EMIT failed(e.message());
        return false;
    }
}

} // namespace pelmora
