/*
 * Holds an import file's values as a Qt table model, for the grid and for the import's lookups by
 * column name. CreateMemTable sets the columns and empties the rows, so it comes before any
 * append. appendRow packs a list of values and hands it to appendPackedRow, which refuses extra
 * values, cuts long ones and widens the display widths. Lookups by name go through columnIndex,
 * which caches its answers until the columns are next set.
 */
#include "exchange/MjkImportTable.h"

#include "common/Error.h"
#include "text/Cp932.h"


namespace pelmora::exchange {

MjkImportTable::MjkImportTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void MjkImportTable::CreateMemTable(const QStringList &columnNames)
{
    // Done inside a model reset, so attached views drop every old row and column at once.
    beginResetModel();
    m_columnNames = columnNames;
    m_columnIndexes.clear();
    m_foldedIndexes.clear();
    // Remembered lookups point at the old columns and would give wrong indexes.
    m_asked.clear();
    for (qsizetype c = 0; c < columnNames.size(); ++c) {
        // With a repeated name, the first column wins in both hashes.
        if (!m_columnIndexes.contains(columnNames.at(c)))
            m_columnIndexes.insert(columnNames.at(c), int(c));
        const QString folded = columnNames.at(c).toCaseFolded();
        if (!m_foldedIndexes.contains(folded))
            m_foldedIndexes.insert(folded, int(c));
    }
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

namespace {

// The values again, each cut to maxBytes.
PackedCsvValues cutValues(const PackedCsvValues &values, int maxBytes)
{
    // Rebuilds the offsets as it goes, since cut values are shorter and every later value moves
    // forward.
    PackedCsvValues cut;
    for (int k = 0; k < values.count(); ++k) {
        cut.starts.append(int(cut.text.size()));
        cut.text += text::cutToCp932Bytes(values.at(k), maxBytes);
    }
    cut.starts.append(int(cut.text.size()));
    return cut;
}

} // namespace

void MjkImportTable::appendRow(const QStringList &values, int sourceLine)
{
    PackedCsvValues packed;
    for (const QString &value : values) {
        // Each value's start offset is its position in the joined text, and one last offset marks
        // the end: "ab" and "c" give the text "abc" and the offsets 0, 2, 3.
        packed.starts.append(int(packed.text.size()));
        packed.text += value;
    }
    packed.starts.append(int(packed.text.size()));
    appendPackedRow(std::move(packed), sourceLine);
}

void MjkImportTable::appendPackedRow(PackedCsvValues values, int sourceLine)
{
    // Checked before anything changes, so a refused line leaves the table as it was.
    if (values.count() > m_columnNames.size())
        throw Error(QStringLiteral("%1 行目の値が %2 個あり、列の数（%3）より多いため、"
                                   "読み込みを中止しました。")
                        .arg(sourceLine)
                        .arg(values.count())
                        .arg(m_columnNames.size()));

    QList<int> widths(values.count(), 0);
    bool tooLong = false;
    for (int c = 0; c < values.count(); ++c) {
        widths[c] = text::cp932Length(values.at(c));
        tooLong = tooLong || widths[c] > ValueBytes;
    }
    // The values are copied and cut only when one is over ValueBytes; the widths are measured
    // again afterwards because the cut values changed.
    if (tooLong) {
        // A cut that would fall inside a double-byte character drops that character whole.
        values = cutValues(values, ValueBytes);
        for (int c = 0; c < values.count(); ++c)
            widths[c] = text::cp932Length(values.at(c));
    }
    for (int c = 0; c < values.count(); ++c) {
        // Display widths only grow, and each widened column tells the view that its header
        // changed.
        if (widths[c] > m_displayWidths[c]) {
            m_displayWidths[c] = widths[c];
            Q_EMIT headerDataChanged(Qt::Horizontal, c, c);
        }
    }
    Row row;
    row.sourceLine = sourceLine;
    row.values = std::move(values);

    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(std::move(row));
    endInsertRows();
}

int MjkImportTable::columnIndex(QStringView name) const
{
    // The cache is keyed by the address of the characters, so the text is compared too: another
    // string may later sit at the same address.
    const auto asked = m_asked.constFind(name.data());
    if (asked != m_asked.cend() && asked->name == name)
        return asked->index;
    // The import asks by the names the file spells; others by any case.
    int index = -1;
    // fromRawData wraps the characters without copying them, only for the hash lookup.
    const auto exact = m_columnIndexes.constFind(QString::fromRawData(name.data(), name.size()));
    if (exact != m_columnIndexes.cend())
        index = exact.value();
    else
        index = m_foldedIndexes.value(name.toString().toCaseFolded(), -1);
    // Misses are cached as -1 as well; the cap stops names built anew on each call from growing
    // the cache without bound.
    if (m_asked.size() < MaxAskedNames)
        m_asked.insert(name.data(), {name.toString(), index});
    return index;
}

QStringView MjkImportTable::view(int row, int column) const
{
    // Columns the line did not reach are empty.
    const PackedCsvValues &values = m_rows.at(row).values;
    return column < values.count() ? values.at(column) : QStringView();
}

QString MjkImportTable::value(int row, int column) const
{
    const QStringView v = view(row, column);
    // An empty cell comes back as a null QString, which data() turns into an empty QVariant.
    return v.isEmpty() ? QString() : v.toString();
}

bool MjkImportTable::isPresent(int row, int column) const
{
    return !view(row, column).isEmpty();
}

QString MjkImportTable::value(int row, QStringView columnName) const
{
    const int column = columnIndex(columnName);
    if (column < 0)
        throw Error(QStringLiteral("取り込むファイルに列「%1」がありません。")
                        .arg(columnName.toString()));
    return value(row, column);
}

bool MjkImportTable::isPresent(int row, QStringView columnName) const
{
    const int column = columnIndex(columnName);
    if (column < 0)
        return !value(row, columnName).isNull();   // throws for the missing column
    return isPresent(row, column);
}

bool MjkImportTable::hasAnyValue(int row) const
{
    // One check on the joined text, which is empty exactly when every value of the row is.
    return !m_rows.at(row).values.text.isEmpty();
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
    // Rows are labelled with their line in the file, not their position in the table.
    return section < m_rows.size() ? QVariant(m_rows.at(section).sourceLine) : QVariant();
}

} // namespace pelmora::exchange
