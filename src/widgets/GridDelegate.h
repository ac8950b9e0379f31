#pragma once

#include "data/datasets/LookupTable.h"
#include "widgets/InputMode.h"

#include <QHash>
#include <QStyledItemDelegate>
#include <functional>

namespace pelmora {

// The cell editors of a DataGrid: a line edit with the column's input mode
// that takes no more than the field holds (the model's TypedWidthRole), or
// for a lookup column a drop-down of names that writes the key back.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using Choices = std::function<QList<LookupChoice>()>;

    explicit GridDelegate(QObject *parent = nullptr);

    void setInputMode(int column, InputMode mode) { m_modes.insert(column, mode); }
    InputMode inputMode(int column) const { return m_modes.value(column, InputMode::Japanese); }
    void setLookup(int column, Choices choices) { m_lookups.insert(column, std::move(choices)); }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QHash<int, InputMode> m_modes;
    QHash<int, Choices> m_lookups;
};

} // namespace pelmora
