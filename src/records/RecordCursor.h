#pragma once

#include "data/datasets/DatasetModel.h"
#include "common/NavigationTarget.h"
#include "records/RecordList.h"

#include <QItemSelectionModel>
#include <QPointer>

namespace pelmora {

// A quick list of a whole table and its current record: moving in the list
// reads the record into `record` (a dataset model of that table, one row);
// forms edit that row. Posting writes the record and refreshes its list
// row; Insert adds a row to `record` that is posted as a new record.
//
// Leaving a record that is being edited posts it first; a refused post keeps
// the record current and in edit (the model reports why).
class RecordCursor : public NavigationTarget
{
    Q_OBJECT
public:
    RecordCursor(RecordList *list, DatasetModel *record, QObject *parent = nullptr);

    RecordList *list() const { return m_list; }
    QItemSelectionModel *selection() const { return m_selection; }

    // The row of record() that forms show: -1 when there is none.
    int recordRow() const;
    QVariant currentKey() const;   // of the posted record shown; null while inserting or empty
    bool isUntouchedInsert() const;   // a new record nothing was typed into yet

    // Reads the list again and makes `key` (or else the first row) current.
    // Throws pelmora::Error; a pending edit is posted first (false when refused).
    bool reloadList(const QVariant &key = {});

    int count() const override;
    int current() const override;
    bool isEditing() const override;
    bool isInserting() const override;

    bool moveTo(int row) override;
    bool insert() override;
    bool edit() override;
    bool remove() override;
    bool post() override;
    void cancel() override;
    bool refresh() override;

Q_SIGNALS:
    // The record shown changed (another record, a new one, none): forms follow.
    void recordChanged(int recordRow);

private:
    void currentRowChanged(const QModelIndex &now, const QModelIndex &before);
    void loadRecord(const QVariant &key);
    void select(int row);
    bool postPending();

    QPointer<RecordList> m_list;
    QPointer<DatasetModel> m_record;
    QItemSelectionModel *m_selection;
    bool m_editRequested = false;
    bool m_insertTouched = false;
    bool m_quiet = false;   // selection changes made here, not by the user
};

} // namespace pelmora
