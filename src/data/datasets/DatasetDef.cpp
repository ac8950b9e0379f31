/*
 * Finds columns by name regardless of case and lists the columns stored as table fields.
 */
#include "data/datasets/DatasetDef.h"

namespace pelmora {

const ColumnDef *DatasetDef::column(const QString &name) const
{
    const int i = columnIndex(name);
    // The pointer refers into columns and stays valid only while that list is unchanged.
    return i < 0 ? nullptr : &columns[i];
}

int DatasetDef::columnIndex(const QString &name) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QStringList DatasetDef::fieldNames() const
{
    QStringList names;
    for (const ColumnDef &c : columns)
        if (c.kind == ColumnKind::Field)
            names << c.name;
    return names;
}

} // namespace pelmora
