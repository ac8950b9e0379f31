#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace pelmora {

// Computes a shown value from the values of some fields, in the order named.
using ValueFormula = std::function<QVariant(const QVariantList &values)>;

enum class ColumnKind {
    Field,        // a field of the table
    Lookup,       // a text looked up in another table by a key field of this one
    Calculated,   // computed from fields of the same row, never stored
};

enum class DisplayFormat {
    Plain,
    HourMinute,   // "h:nn": 07:30 shows as 7:30, no time as empty
};

// Where a lookup finds its text: the row of `table` whose `tableKey` equals
// this row's `keyField`; the text is `resultFields[0]`, or `caption` applied
// to all result fields. A key with no row shows empty.
struct LookupDef
{
    QString keyField;
    QString table;
    QString tableKey;
    QStringList resultFields;
    ValueFormula caption;   // optional
    // Read only the rows this dataset's table refers to: names shown for a
    // few keys out of a large table (a group's leader among all pupils),
    // never offered as a pick list.
    bool referencedOnly = false;
};

struct ColumnDef
{
    QString name;
    QString label;                // column title, and the name in messages
    ColumnKind kind = ColumnKind::Field;
    bool required = false;        // on top of the table's own required fields
    int size = 0;                 // CP932 bytes; 0 = the table's width
    int displayWidth = 0;         // characters shown; 0 = as the window likes
    bool centred = false;
    bool readOnly = false;
    DisplayFormat format = DisplayFormat::Plain;
    LookupDef lookup;             // kind Lookup: an editable lookup stores the key
    QStringList sourceFields;     // kind Calculated
    ValueFormula formula;         // kind Calculated
};

// A dataset that windows bind to: one table, the columns in the order
// windows show them, and the order of its rows.
struct DatasetDef
{
    QString name;                 // TClass, QStaff …
    QString table;
    QList<ColumnDef> columns;
    QStringList orderBy;          // field names, ascending
    bool readOnly = false;

    const ColumnDef *column(const QString &name) const;   // any case; nullptr when absent
    int columnIndex(const QString &name) const;           // -1 when absent
    QStringList fieldNames() const;                       // the Field columns, in order
};

} // namespace pelmora
