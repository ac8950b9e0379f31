/*
 * Holds in memory the key and listed fields of a table's rows, read by TableRows with the
 * condition and order set beforehand, and shows them as a flat read-only table model. m_byKey maps
 * each key's text to its row for rowOfKey. reload and removeKey rebuild it whole, and refreshKey
 * adds one entry when it appends a row. m_columnIndex maps each view column to the position of its
 * field in the fetched rows.
 */
#include "records/RecordList.h"
#include "common/Error.h"
#include "data/datasets/TableRows.h"
#include "data/engine/DataSession.h"
#include "data/schema/DataTables.h"

namespace pelmora {

RecordList::RecordList(DataSession &session, const QString &table, const QList<Column> &columns, QObject *parent)
    : QAbstractTableModel(parent), m_session(&session), m_columns(columns)
{
    const TableDef &def = dataTable(table);
    // A composite or missing primary key cannot be listed by a single key, so construction throws
    // a Schema error.
    if (def.primaryKey.size() != 1)
        throw Error(QStringLiteral("テーブル %1 は一覧にできません。").arg(table), Error::Kind::Schema);
    m_keyField = def.primaryKey.first();
    QStringList fields;
    for (const Column &c : columns)
        fields << c.field;
    m_rows = std::make_unique<TableRows>(session, def, fields);
    m_keyIndex = m_rows->fieldIndex(m_keyField);
    for (const Column &c : columns)
        m_columnIndex << m_rows->fieldIndex(c.field);
    // The rows belong to the session: when it closes they go too.
    connect(&session, &DataSession::closing, this, &RecordList::clear);
}

RecordList::~RecordList() = default;

void RecordList::setCondition(const QString &condition, const QVariantMap &params)
{
    m_condition = condition;
    m_params = params;
}

void RecordList::setOrder(const QStringList &order)
{
    m_order = order;
}

void RecordList::reload()
{
    // m_session is a QPointer, so it becomes null once the session is destroyed.
    if (!m_session)
        throw Error(QStringLiteral("データベースに接続されていません。"), Error::Kind::Connection);
    // Rows are read before the reset begins, so a query that throws leaves the model and its views
    // unchanged.
    QList<QVariantList> rows = m_rows->select(m_condition, m_params, m_order);
    beginResetModel();
    m_data = std::move(rows);
    m_byKey.clear();
    m_byKey.reserve(m_data.size());
    for (int r = 0; r < m_data.size(); ++r)
        m_byKey.insert(m_data[r].value(m_keyIndex).toString(), r);
    endResetModel();
}

void RecordList::clear()
{
    beginResetModel();
    m_data.clear();
    m_byKey.clear();
    endResetModel();
}

QVariant RecordList::keyAt(int row) const
{
    return row >= 0 && row < m_data.size() ? m_data[row].value(m_keyIndex) : QVariant();
}

int RecordList::rowOfKey(const QVariant &key) const
{
    if (key.isNull())
        return -1;
    return m_byKey.value(key.toString(), -1);
}

int RecordList::refreshKey(const QVariant &key)
{
    // The row is read again before anything changes. If the record no longer exists, its list row
    // is removed and −1 is returned.
    const std::optional<QVariantList> fresh = m_rows->selectByKey({{m_keyField, key}});
    int row = rowOfKey(key);
    if (!fresh) {
        removeKey(key);
        return -1;
    }
    if (row < 0) {
        // A new key is appended at the end, whatever the order, until the next reload sorts it.
        row = int(m_data.size());
        beginInsertRows({}, row, row);
        m_data.append(*fresh);
        m_byKey.insert(key.toString(), row);
        endInsertRows();
    } else {
        m_data[row] = *fresh;
        // The whole row is reported as changed, since any listed field may have changed.
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    return row;
}

void RecordList::removeKey(const QVariant &key)
{
    const int row = rowOfKey(key);
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    m_data.removeAt(row);
    // Removing a row shifts every later row up by one, so the index is rebuilt whole.
    m_byKey.clear();
    for (int r = 0; r < m_data.size(); ++r)
        m_byKey.insert(m_data[r].value(m_keyIndex).toString(), r);
    endRemoveRows();
}

int RecordList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_data.size());
}

int RecordList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordList::data(const QModelIndex &index, int role) const
{
    // Only the display and edit roles carry data. Rows beyond the end return empty.
    if (!index.isValid() || index.row() >= m_data.size() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // An unknown column maps to −1, and QList::value gives an empty QVariant for it.
    return m_data[index.row()].value(m_columnIndex.value(index.column(), -1));
}

QVariant RecordList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_columns.size())
        return m_columns[section].title;
    return QAbstractTableModel::headerData(section, orientation, role);
}

} // namespace pelmora
