#pragma once

#include "data/datasets/DatasetModel.h"
#include "common/NavigationTarget.h"

#include <QItemSelectionModel>
#include <QPointer>

namespace pelmora {

// The current row of a dataset model, shared with the views that show it
// through selection(). Leaving a row that is being edited posts it; a refused
// post brings the row back as current, still in edit, and the model reports
// the message. Edits come from a form over the same row (an edit panel).
class ModelCursor : public NavigationTarget
{
    Q_OBJECT
public:
    explicit ModelCursor(DatasetModel *model, QObject *parent = nullptr);

    QItemSelectionModel *selection() const { return m_selection; }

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

    // Moves to the first row after the model was (re)loaded.
    void toFirst();
    // A row inserted here and not typed into yet.
    bool isUntouchedInsert() const;

private:
    void currentRowChanged(const QModelIndex &now, const QModelIndex &before);
    void select(int row);

    QPointer<DatasetModel> m_model;
    QItemSelectionModel *m_selection;
    bool m_editRequested = false;
    bool m_returning = false;   // moving back to a refused row
    bool m_insertTouched = false;
};

} // namespace pelmora
