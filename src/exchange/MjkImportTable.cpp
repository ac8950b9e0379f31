#include "exchange/MjkImportTable.h"

#include "common/Error.h"
#include "text/Cp932.h"

#include <algorithm>

namespace pelmora::exchange {

MjkImportTable::MjkImportTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void MjkImportTable::CreateMemTable(const QStringList &columnNames)
{
    beginResetModel();
    m_columnNames = columnNames;
    m_columnIndexes.clear();
    for (qsizetype c = 0; c < columnNames.size(); ++c)
        if (!m_columnIndexes.contains(columnNames.at(c)))
            m_columnIndexes.insert(columnNames.at(c), int(c));
    m_displayWidths = QList<int>(columnNames.size(), InitialDisplayWidth);
    m_rows.clear();
    endResetModel();
}

void MjkImportTable::clear()
{
    CreateMemTable({});
}

void MjkImportTable::reserveRows(int rows)
{
    m_rows.reserve(rows);
}

void MjkImportTable::appendRow(QStringList values, int sourceLine)
{
    if (values.size() > m_columnNames.size())
        throw Error(QStringLiteral("%1 行目の値が %2 個あり、列の数（%3）より多いため、"
                                   "読み込みを中止しました。")
                        .arg(sourceLine)
                        .arg(values.size())
                        .arg(m_columnNames.size()));

    // The values become the row itself: a large file is read without a second copy.
    Row row;
    row.sourceLine = sourceLine;
    row.values = std::move(values);
    row.values.resize(m_columnNames.size());
    for (qsizetype c = 0; c < row.values.size(); ++c) {
        QString &value = row.values[c];
        if (value.isEmpty()) {
            value = QString();
            continue;
        }
        // A cut that would fall inside a double-byte character drops that character whole.
        int width = text::cp932Length(value);
        if (width > ValueBytes) {
            value = text::cutToCp932Bytes(value, ValueBytes);
            width = text::cp932Length(value);
        }
        if (width > m_displayWidths[c]) {
            m_displayWidths[c] = width;
            Q_EMIT headerDataChanged(Qt::Horizontal, int(c), int(c));
        }
    }

    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
}

int MjkImportTable::columnIndex(QStringView name) const
{
    // The import asks by the names the file spells; others by any case.
    const auto exact = m_columnIndexes.constFind(QString::fromRawData(name.data(), name.size()));
    if (exact != m_columnIndexes.cend())
        return exact.value();
    for (qsizetype c = 0; c < m_columnNames.size(); ++c) {
        if (name.compare(m_columnNames.at(c), Qt::CaseInsensitive) == 0)
            return int(c);
    }
    return -1;
}

QString MjkImportTable::value(int row, int column) const
{
    return m_rows.at(row).values.at(column);
}

QString MjkImportTable::value(int row, QStringView columnName) const
{
    const int column = columnIndex(columnName);
    if (column < 0)
        throw Error(QStringLiteral("取り込むファイルに列「%1」がありません。")
                        .arg(columnName.toString()));
    return value(row, column);
}

bool MjkImportTable::hasAnyValue(int row) const
{
    const QStringList &values = m_rows.at(row).values;
    return std::any_of(values.cbegin(), values.cend(),
                       [](const QString &v) { return !v.isNull(); });
}

int MjkImportTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int MjkImportTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columnNames.size());
}

QVariant MjkImportTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const QString v = value(index.row(), index.column());
    return v.isNull() ? QVariant() : QVariant(v);
}

QVariant MjkImportTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section < m_columnNames.size() ? QVariant(m_columnNames.at(section)) : QVariant();
    return section < m_rows.size() ? QVariant(m_rows.at(section).sourceLine) : QVariant();
}

} // namespace pelmora::exchange
