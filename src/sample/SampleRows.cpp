/*
 * Inserts a made-up row only after the table's field rules have adjusted it for insert.
 */
#include "sample/SampleRows.h"

#include "data/engine/DataSession.h"
#include "data/rules/FieldRules.h"

namespace pelmora::sample {

QVariant addRow(DataSession &session, const QString &table, QVariantMap row, const QString &idColumn)
{
    // The row is taken by value, so the caller's map is left unchanged.
    FieldRules(table).apply(row, FieldRules::Post::Insert);
    return session.insert(table, row, idColumn);
}

} // namespace pelmora::sample
