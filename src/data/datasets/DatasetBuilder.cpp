/*
 * Turns literal names into dataset definitions, filling each column's missing label from the field
 * labels and its missing size from the table schema.
 */
#include "data/datasets/DatasetBuilder.h"
#include "data/rules/FieldLabels.h"
#include "data/schema/DataTables.h"

namespace pelmora::datasetBuild {

// Converted as Latin-1, so field and table names are expected to be ASCII.
QStringList names(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *n : list)
        out << QString::fromLatin1(n);
    return out;
}

DatasetDef define(const char *name, const char *table, QList<ColumnDef> columns, std::initializer_list<const char *> order)
{
    DatasetDef d{QString::fromLatin1(name), QString::fromLatin1(table), std::move(columns), names(order)};
    for (ColumnDef &c : d.columns) {
        if (c.label.isEmpty())
            c.label = fieldLabel(d.table, c.name);
        // Only plain fields take a size from the table; a lookup or calculated column, or a name
        // the table lacks, keeps 0.
        if (c.kind == ColumnKind::Field && c.size == 0)
            if (const FieldDef *f = dataTable(d.table).field(c.name))
                c.size = f->size;
    }
    return d;
}

DatasetDef wholeTable(const char *name, const char *table, std::initializer_list<const char *> order)
{
    QList<ColumnDef> columns;
    // Each column carries just the field name; define() then fills its label and size.
    for (const FieldDef &f : dataTable(QString::fromLatin1(table)).fields) {
        ColumnDef c;
        c.name = f.name;
        columns << c;
    }
    return define(name, table, columns, order);
}

ColumnDef staffName(const char *name, const char *label, const char *keyField)
{
    // Shows NAME from the staff_mst row whose STAFF_ID equals this row's keyField.
    return Col(name, label).lookup(keyField, "staff_mst", "STAFF_ID", names({"NAME"}));
}

} // namespace pelmora::datasetBuild
