#include "widgets/GridDelegate.h"
#include "data/datasets/DatasetModel.h"
#include "widgets/FieldWidth.h"
#include "widgets/LookupCombo.h"

#include <QAbstractItemView>
#include <QLineEdit>

namespace pelmora {

GridDelegate::GridDelegate(QObject *parent) : QStyledItemDelegate(parent)
{
}

QWidget *GridDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const int column = index.column();
    if (const auto it = m_lookups.constFind(column); it != m_lookups.cend()) {
        auto *combo = new LookupCombo(parent);
        combo->setChoices((*it)());
        // A name picked from the list is stored at once.
        connect(combo, &LookupCombo::keyChosen, this, [this, combo] {
            auto *self = const_cast<GridDelegate *>(this);
            Q_EMIT self->commitData(combo);
        });
        // The list shows each name whole, however narrow the column.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
        return combo;
    }
    auto *edit = new QLineEdit(parent);
    edit->setFrame(false);
    applyInputMode(edit, inputMode(column));
    limitToFieldWidth(edit, index.data(DatasetModel::TypedWidthRole).toInt());
    const QVariant align = index.data(Qt::TextAlignmentRole);
    if (align.isValid())
        edit->setAlignment(Qt::Alignment(align.toInt()));
    return edit;
}

void GridDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto *combo = qobject_cast<LookupCombo *>(editor))
        combo->setKey(value);
    else if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(value.isNull() ? QString() : value.toString());
}

void GridDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *combo = qobject_cast<LookupCombo *>(editor)) {
        model->setData(index, combo->key());
    } else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
        // The model reads the text as the field's type and refuses what it cannot.
        if (edit->text() != (index.data(Qt::EditRole).isNull() ? QString() : index.data(Qt::EditRole).toString())
            || edit->isModified())
            model->setData(index, edit->text());
    }
}

void GridDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    // A drop-down in a narrow key column grows over its neighbours while it
    // is open, so the chosen name reads whole.
    if (auto *combo = qobject_cast<LookupCombo *>(editor))
        combo->resize(qMax(option.rect.width(), combo->sizeHint().width()), combo->height());
}

} // namespace pelmora
