#pragma once

#include "reports/selection/SelectionTable.h"

#include <QAbstractTableModel>

namespace pelmora {

// The selection grid's rows: the current view of the working table, with
// 年, 組, 番号, 姓, 名 and 保護者 read-only and the tick (選択) as a check box.
class SelectionModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum GridColumn { GradeColumn, ClassColumn, NumberColumn, SeiColumn, MeiColumn, GuardianColumn, TickColumn, ColumnCount };

    explicit SelectionModel(QObject *parent = nullptr);

    SelectionTable &table() { return m_table; }
    const SelectionTable &table() const { return m_table; }

    // Rebuilds the working table; throws pelmora::Error.
    void build(DataSession &session, int topGrade, const QDate &day = QDate::currentDate());
    void setView(const SelectionView &view);
    void tickAll(bool ticked);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    SelectionTable m_table;
};

} // namespace pelmora
