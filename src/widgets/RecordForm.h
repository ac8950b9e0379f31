#pragma once

#include "data/datasets/DatasetModel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QWidget;

namespace pelmora {

// Binds the edits of a panel to the columns of one row of a dataset model,
// as data-aware edits do: each edit shows its column's value (through the
// widget's user property) and writes it back when it is left (line edits),
// picked (drop-downs) or clicked (radio buttons). commit() writes every
// edit, for a post or a move. A name edit's captured reading is written at
// once. Edits bound as shown-only are never written.
class RecordForm : public QObject
{
    Q_OBJECT
public:
    explicit RecordForm(DatasetModel *model, QObject *parent = nullptr);

    void bind(QWidget *widget, const QString &column);
    void bindShown(QWidget *widget, const QString &column);

    // The row shown; -1 empties the edits.
    void setRow(int row);

    // Writes the edits into the row; false at the first value the model
    // refuses (it reports why).
    bool commit();
    bool commit(QWidget *widget);

    // The edits become read-only (or disabled, for drop-downs and radio buttons).
    void setReadOnly(bool readOnly);

private:
    struct Binding
    {
        QPointer<QWidget> widget;
        int column = -1;
        bool shownOnly = false;
        QVariant shown;   // the model value the widget was last given
    };

    void populate(bool onlyChanged);
    void show(Binding &b, const QVariant &value);
    void add(QWidget *widget, const QString &column, bool shownOnly);

    QPointer<DatasetModel> m_model;
    QList<Binding> m_bindings;
    int m_row = -1;
    bool m_populating = false;
};

} // namespace pelmora
