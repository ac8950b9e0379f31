/*
 * Lookups over a TableDef's fields: a search by name without regard to case, returning a pointer
 * into fields, and the name of the first AutoInc field.
 */
#include "data/schema/TableLayout.h"

namespace pelmora {

const FieldDef *TableDef::field(const QString &fieldName) const
{
    for (const FieldDef &f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

QString TableDef::autoIncField() const
{
    for (const FieldDef &f : fields)
        if (f.type == FieldType::AutoInc)
            return f.name;
    return {};
}

} // namespace pelmora
