#pragma once

#include "data/datasets/DatasetModel.h"
#include "common/NavigationTarget.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QWidget;

namespace pelmora {

// Binds the edits of a panel to the columns of one row of a dataset model,
// as data-aware edits do: each edit shows its column's value (through the
// widget's user property) and writes it back when it is left for another
// control of the window (line edits), picked (drop-downs) or clicked (radio
// buttons). A message box or another window taking the focus is no leaving:
// the value is not written (and refused) a second time. commit() writes
// every edit, for a post or a move. A name edit's captured reading is
// written at once. Edits bound as shown-only are never written.
//
// A text edit takes no more than its field holds (CP932 bytes). When the
// model drops the row's edit (Cancel) the edits show the stored values
// again; Esc in an edit does that while something is pending, through the
// cancel target when there is one (the record's navigator target).
class RecordForm : public QObject
{
    Q_OBJECT
public:
    explicit RecordForm(DatasetModel *model, QObject *parent = nullptr);

    void bind(QWidget *widget, const QString &column);
    void bindShown(QWidget *widget, const QString &column);
    void setCancelTarget(NavigationTarget *target) { m_cancelTarget = target; }

    // The row shown; -1 empties the edits.
    void setRow(int row);

    // Writes the edits into the row; false at the first value the model
    // refuses (it reports why).
    bool commit();
    bool commit(QWidget *widget);

    // The edits become read-only (or disabled, for drop-downs and radio buttons).
    void setReadOnly(bool readOnly);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    bool isPending() const;
    void cancel();

    QPointer<DatasetModel> m_model;
    QPointer<NavigationTarget> m_cancelTarget;
    QWidget *m_leftForWindow = nullptr;   // an edit whose focus went to another window
    QList<Binding> m_bindings;
    int m_row = -1;
    bool m_populating = false;
};

} // namespace pelmora
