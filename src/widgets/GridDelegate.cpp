#include "widgets/GridDelegate.h"
#include "data/datasets/DatasetModel.h"
#include "widgets/FieldWidth.h"
#include "widgets/LookupCombo.h"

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

} // namespace pelmora
