#pragma once

#include "exchange/CsvFields.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QStringList>

namespace pelmora::exchange {

// The working table of an import: one text column per header name, in header
// order, and one row per data line of the file. Every value is text of at most
// ValueBytes CP932 bytes; an empty value is held as a null QString.
class MjkImportTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int ValueBytes = 60;
    static constexpr int InitialDisplayWidth = 10; // half-width characters
    static constexpr int MaxAskedNames = 256;      // names remembered by columnIndex()

    explicit MjkImportTable(QObject *parent = nullptr);

    // Drops every row and column and starts again with these columns.
    void CreateMemTable(const QStringList &columnNames);
    void clear();

    // Appends a row; missing trailing values stay null. Throws Error naming
    // sourceLine when there are more values than columns (nothing is added then).
    void appendRow(const QStringList &values, int sourceLine);
    // The same for the values of a line packed into one string, as the
    // reader splits them: a row then holds two allocations, not one per value.
    void appendPackedRow(PackedCsvValues values, int sourceLine);
    // Room for this many rows, so a large file is read without regrowing.
    void reserveRows(int rows);

    const QStringList &columnNames() const { return m_columnNames; }
    // Case-insensitive; -1 when there is no such column.
    int columnIndex(QStringView name) const;
    bool hasColumn(QStringView name) const { return columnIndex(name) >= 0; }

    // Null when the cell is empty.
    QString value(int row, int column) const;
    bool isPresent(int row, int column) const;
    // The cell without a copy, for comparing; valid until the table changes.
    QStringView view(int row, int column) const;
    // As above by column name; throws Error when the file has no such column.
    QString value(int row, QStringView columnName) const;
    // The cell holds a value; throws Error like value() when the column is missing.
    bool isPresent(int row, QStringView columnName) const;
    // False when every cell of the row is null (an empty line of the file).
    bool hasAnyValue(int row) const;

    // The line of the file the row was read from, from 1.
    int sourceLine(int row) const { return m_rows.at(row).sourceLine; }
    // Width for the column of the grid, in half-width characters: at least
    // InitialDisplayWidth, widened to the longest value (CP932 bytes).
    int displayWidth(int column) const { return m_displayWidths.at(column); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Horizontal: the column name; vertical: the line of the file.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    struct Row
    {
        PackedCsvValues values; // the values the line gave; the columns after them are empty
        int sourceLine = 0;
    };

    QStringList m_columnNames;
    QHash<QString, int> m_columnIndexes;   // by the name as the header spells it
    QHash<QString, int> m_foldedIndexes;   // by the case-folded name
    // The import asks for the same few names, spelt by the same constants,
    // for every field of every row: a name seen before is found by where
    // its characters lie (and checked to be the same text), not hashed again.
    struct Asked
    {
        QString name;
        int index;
    };
    mutable QHash<const QChar *, Asked> m_asked;
    QList<int> m_displayWidths;
    QList<Row> m_rows;
};

} // namespace pelmora::exchange
