/*
 * Binds widgets to the columns of one row of a DatasetModel and keeps the two in step. populate
 * writes each widget's user property from the row with m_populating set, so signals raised
 * meanwhile write nothing back. editingFinished, keyChosen or chosen sends a widget's value to the
 * model through commit. Model signals repopulate, clear or shift the row. An event filter tracks
 * focus lost to another window and turns Escape into cancel while edits are pending. shownOnly
 * bindings are displayed and never written.
 */
#include "widgets/RecordForm.h"
#include "data/datasets/DatasetModel.h"
#include "widgets/BoolChoice.h"
#include "widgets/FieldWidth.h"
#include "widgets/LookupCombo.h"
#include "widgets/NameEdit.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>

namespace pelmora {

namespace {

QMetaProperty userProperty(const QWidget *w)
{
    return w->metaObject()->userProperty();
}

// Values compare as the model keeps them; widgets may hand back text.
bool sameValue(const QVariant &a, const QVariant &b)
{
    // Two nulls match and a null never matches a value; otherwise equal variants or equal text
    // match, so 5 and "5" are the same.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b || a.toString() == b.toString();
}

} // namespace

RecordForm::RecordForm(DatasetModel *model, QObject *parent) : QObject(parent), m_model(model)
{
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                // Only a change covering the form's row repopulates, and then only fields whose
                // value differs from what was shown.
                if (m_row >= from.row() && m_row <= to.row())
                    populate(true);
            });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { m_row = -1; populate(false); });
    // Cancel: what was typed (refused or not yet written) goes too.
    connect(model, &DatasetModel::reverted, this, [this] { populate(false); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex &, int first, int last) {
        // Removing the form's row empties the form; removing rows above it moves it up by their
        // count, so row 7 becomes row 4 when rows 2 to 4 go.
        if (m_row >= first && m_row <= last)
            setRow(-1);
        else if (m_row > last)
            m_row -= last - first + 1;
    });
}

void RecordForm::add(QWidget *widget, const QString &column, bool shownOnly)
{
    Binding b;
    b.widget = widget;
    b.column = m_model->columnOf(column);
    b.shownOnly = shownOnly;
    Q_ASSERT_X(b.column >= 0, "RecordForm::bind", qPrintable(column));
    m_bindings << b;
    if (shownOnly)
        return;
    widget->installEventFilter(this);
    auto write = [this, widget] {
        // No write while populating, nor when the filter marked this widget as left for another
        // window or a popup.
        if (!m_populating && m_leftForWindow != widget)
            commit(widget);
    };
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        // Only an edit whose user property is text gets the byte limit; a subclass with another
        // user property, such as timeValue, does not.
        if (userProperty(edit).name() == QByteArray("text"))
            limitToFieldWidth(edit, m_model->typedWidth(b.column));
        connect(edit, &QLineEdit::editingFinished, this, write);
    }
    else if (auto *combo = qobject_cast<LookupCombo *>(widget))
        connect(combo, &LookupCombo::keyChosen, this, write);
    else if (auto *choice = qobject_cast<BoolChoice *>(widget))
        connect(choice, &BoolChoice::chosen, this, write);
    // If the reading edit is bound, its new text reaches the model at once instead of waiting for
    // it to finish editing.
    if (auto *name = qobject_cast<NameEdit *>(widget))
        connect(name, &NameEdit::readingCaptured, this, [this, name] {
            if (name->readingEdit())
                commit(name->readingEdit());
        });
}

void RecordForm::bind(QWidget *widget, const QString &column)
{
    add(widget, column, false);
}

void RecordForm::bindShown(QWidget *widget, const QString &column)
{
    add(widget, column, true);
}

void RecordForm::setRow(int row)
{
    // An out-of-range row or a missing model gives -1, which shows every field empty.
    m_row = m_model && row >= 0 && row < m_model->rowCount() ? row : -1;
    populate(false);
}

void RecordForm::show(Binding &b, const QVariant &value)
{
    b.shown = value;
    QWidget *w = b.widget;
    if (auto *edit = qobject_cast<QLineEdit *>(w); edit && userProperty(w).name() == QByteArray("text")) {
        edit->setText(value.isNull() ? QString() : value.toString());
        edit->setCursorPosition(0);
    } else {
        // Other widgets take the value through their user property, such as a LookupCombo's key.
        userProperty(w).write(w, value);
    }
}

void RecordForm::populate(bool onlyChanged)
{
    m_populating = true;
    for (Binding &b : m_bindings) {
        if (!b.widget)
            continue;
        const QVariant value = m_row >= 0 ? m_model->data(m_model->index(m_row, b.column), Qt::EditRole) : QVariant();
        // A value the model did not change is left alone: the user may be typing there.
        if (onlyChanged && sameValue(value, b.shown) && value.isNull() == b.shown.isNull())
            continue;
        show(b, value);
    }
    m_populating = false;
}

bool RecordForm::commit(QWidget *widget)
{
    if (!m_model || m_row < 0 || m_populating)
        return true;
    for (Binding &b : m_bindings) {
        if (b.widget != widget || b.shownOnly)
            continue;
        // A read-only edit is never written, which is how setReadOnly stops commits from line
        // edits.
        if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && edit->isReadOnly())
            return true;
        const QVariant typed = userProperty(widget).read(widget);
        const QVariant stored = m_model->data(m_model->index(m_row, b.column), Qt::EditRole);
        // An empty string counts as null, so leaving an empty field empty writes nothing.
        if (sameValue(typed.typeId() == QMetaType::QString && typed.toString().isEmpty() ? QVariant() : typed, stored))
            return true;
        // setData's result is returned, so a value the model refuses makes commit() stop at this
        // widget.
        return m_model->setData(m_model->index(m_row, b.column), typed);
    }
    return true;
}

bool RecordForm::commit()
{
    for (const Binding &b : std::as_const(m_bindings))
        if (b.widget && !b.shownOnly && !commit(b.widget))
            return false;
    return true;
}

bool RecordForm::isPending() const
{
    // An edit the model holds open counts as pending even when every widget matches what was
    // shown.
    if (m_model && m_model->isEditing())
        return true;
    for (const Binding &b : m_bindings) {
        if (!b.widget || b.shownOnly)
            continue;
        const QVariant typed = userProperty(b.widget).read(b.widget);
        if (!sameValue(typed.typeId() == QMetaType::QString && typed.toString().isEmpty() ? QVariant() : typed,
                       b.shown))
            return true;
    }
    return false;
}

void RecordForm::cancel()
{
    if (m_cancelTarget)
        m_cancelTarget->cancel();
    else if (m_model)
        m_model->revert();
}

bool RecordForm::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Seen before the edit reports that editing finished.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            m_leftForWindow = qobject_cast<QWidget *>(watched);
        break;
    }
    case QEvent::FocusIn:
        m_leftForWindow = nullptr;
        break;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && m_row >= 0 && isPending()) {
            // Escape is consumed only when something is pending; otherwise it goes on to the
            // widget.
            cancel();
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void RecordForm::setReadOnly(bool readOnly)
{
    for (const Binding &b : std::as_const(m_bindings)) {
        if (!b.widget || b.shownOnly)
            continue;
        // Line edits become read-only and stay enabled; other bound widgets are disabled instead.
        if (auto *edit = qobject_cast<QLineEdit *>(b.widget.data()))
            edit->setReadOnly(readOnly);
        else
            b.widget->setEnabled(!readOnly);
    }
}

} // namespace pelmora
