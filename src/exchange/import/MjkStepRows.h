#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringView>

namespace pelmora::exchange {

class MjkImportTable;

// The rows one step walks through: rows of the working table in the step's
// order, shown in the step's columns. A step over distinct values keeps the
// first row that carries each combination (its line is the one messages name).
struct MjkStepRows
{
    QList<int> columns;   // working-table columns shown
    QList<int> rows;      // working-table rows, in walking order
};

// Every row in stored order, every column.
MjkStepRows allRows(const MjkImportTable &table);

// Every row, stably ordered by the text of one column; empty values first.
MjkStepRows allRowsOrderedBy(const MjkImportTable &table, QStringView column);

// One row per distinct combination of the columns (empty values count as
// equal), ordered by the text of orderColumns, then of the other columns.
// Every column must exist.
MjkStepRows distinctRows(const MjkImportTable &table, const QList<QStringView> &columns,
                         const QList<QStringView> &orderColumns);

// The rows of the current step for the lower grid of the import window.
class MjkStepRowsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MjkStepRowsModel(QObject *parent = nullptr);

    void setRows(const MjkImportTable *table, const MjkStepRows &rows);
    void clear();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Horizontal: the column name; vertical: the line of the file.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const MjkImportTable *m_table = nullptr;
    MjkStepRows m_rows;
};

} // namespace pelmora::exchange
