/*
 * Chooses which working-table rows and columns a step shows, and in what order. allRows() takes
 * everything in file order, and allRowsOrderedBy() stably sorts that by one column. distinctRows()
 * keeps the first row of each distinct combination of the given columns, then sorts by the order
 * columns followed by the rest. MjkStepRowsModel presents such a selection as a Qt table model
 * over the same table, with each row's file line as its vertical header.
 */
#include "exchange/import/MjkStepRows.h"

#include "exchange/MjkImportTable.h"

#include <QSet>

#include <algorithm>

namespace pelmora::exchange {

namespace {

// Text order with empty values first, as the working table sorts them.
int compareCells(QStringView a, QStringView b)
{
    // Empty values sort before any text. Non-empty values use QStringView::compare, which is
    // case-sensitive.
    if (a.isEmpty())
        return b.isEmpty() ? 0 : -1;
    if (b.isEmpty())
        return 1;
    return a.compare(b);
}

QList<int> indexesOf(const MjkImportTable &table, const QList<QStringView> &columns)
{
    QList<int> indexes;
    for (QStringView name : columns)
        indexes << table.columnIndex(name);
    return indexes;
}

} // namespace

MjkStepRows allRows(const MjkImportTable &table)
{
    MjkStepRows out;
    for (int c = 0; c < table.columnCount(); ++c)
        out.columns << c;
    out.rows.reserve(table.rowCount());
    for (int r = 0; r < table.rowCount(); ++r)
        out.rows << r;
    return out;
}

MjkStepRows allRowsOrderedBy(const MjkImportTable &table, QStringView column)
{
    MjkStepRows out = allRows(table);
    const int c = table.columnIndex(column);
    // An unknown column leaves the rows in file order.
    if (c < 0)
        return out;
    // The sort is stable, so rows with equal values keep their file order.
    std::stable_sort(out.rows.begin(), out.rows.end(),
                     [&](int a, int b) { return compareCells(table.view(a, c), table.view(b, c)) < 0; });
    return out;
}

MjkStepRows distinctRows(const MjkImportTable &table, const QList<QStringView> &columns,
                         const QList<QStringView> &orderColumns)
{
    MjkStepRows out;
    out.columns = indexesOf(table, columns);

    // A null cell and an empty text never meet: the table stores empty as null.
    QSet<QStringList> seen;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList key;
        for (int c : out.columns)
            key << (table.isPresent(r, c) ? u'=' + table.view(r, c).toString() : QStringLiteral("\x01"));
        // The first row of each combination is the one kept.
        if (!seen.contains(key)) {
            seen.insert(key);
            out.rows << r;
        }
    }

    // Order columns come first, then the remaining key columns. With columns (A, B) and order (B),
    // rows sort by B, then A.
    QList<int> order = indexesOf(table, orderColumns);
    for (int c : out.columns) {
        if (!order.contains(c))
            order << c;
    }
    std::stable_sort(out.rows.begin(), out.rows.end(), [&](int a, int b) {
        for (int c : order) {
            const int cmp = compareCells(table.view(a, c), table.view(b, c));
            if (cmp != 0)
                return cmp < 0;
        }
        return false;
    });
    return out;
}

MjkStepRowsModel::MjkStepRowsModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void MjkStepRowsModel::setRows(const MjkImportTable *table, const MjkStepRows &rows)
{
    // A full reset, since the table and both index lists may all change.
    beginResetModel();
    m_table = table;
    m_rows = rows;
    endResetModel();
}

void MjkStepRowsModel::clear()
{
    setRows(nullptr, {});
}

int MjkStepRowsModel::rowCount(const QModelIndex &parent) const
{
    // With no table set, the model shows no rows or columns.
    return parent.isValid() || !m_table ? 0 : int(m_rows.rows.size());
}

int MjkStepRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_table ? 0 : int(m_rows.columns.size());
}

QVariant MjkStepRowsModel::data(const QModelIndex &index, int role) const
{
    if (!m_table || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString v = m_table->value(m_rows.rows.at(index.row()), m_rows.columns.at(index.column()));
    // An empty cell shows as an invalid QVariant rather than an empty string.
    return v.isNull() ? QVariant() : QVariant(v);
}

QVariant MjkStepRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!m_table || role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_rows.columns.size() ? QVariant(m_table->columnNames().at(m_rows.columns.at(section)))
                                               : QVariant();
    // The vertical header shows the row's line in the file, not its position in the model.
    return section < m_rows.rows.size() ? QVariant(m_table->sourceLine(m_rows.rows.at(section))) : QVariant();
}

} // namespace pelmora::exchange
