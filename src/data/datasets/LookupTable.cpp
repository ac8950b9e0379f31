/*
 * Loads one lookup's pick list with a single SELECT of its key and result fields, ordered by key,
 * and keeps a text-keyed index beside it so caption() finds a key's text without a scan. The new
 * list and index replace the old ones only after the whole query has been read, so a query that
 * throws leaves the previous rows in place.
 */
#include "data/datasets/LookupTable.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldValues.h"
#include "data/schema/DataTables.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

namespace pelmora {

// An int 7 and a qlonglong 7 both give "7", so both find the same entry.
QString LookupTable::hashKey(const QVariant &key)
{
    // Integer keys come back as int or qlonglong depending on the engine.
    return key.toString();
}

void LookupTable::load(DataSession &session, const LookupDef &def, const QString &referringTable)
{
    const TableDef &table = dataTable(def.table);
    const FieldDef *keyDef = table.field(def.tableKey);
    QString where;
    // For a referencedOnly lookup, only keys that some row of the referring table holds in
    // keyField are read.
    if (def.referencedOnly && !referringTable.isEmpty())
        where = QStringLiteral(" WHERE %1 IN (SELECT %2 FROM %3)")
                    .arg(def.tableKey, def.keyField, dataTable(referringTable).name);
    const QString sql = QStringLiteral("SELECT %1,%2 FROM %3%4 ORDER BY %1")
                            .arg(def.tableKey, def.resultFields.join(QLatin1Char(',')), table.name, where);
    QSqlQuery q = session.exec(sql);

    QList<LookupChoice> choices;
    QHash<QString, int> index;
    while (nextRow(q)) {
        // The key is put in field form so it matches the values the dataset reads for the stored
        // key.
        const QVariant key = keyDef ? toFieldValue(*keyDef, q.value(0), def.tableKey) : q.value(0);
        QVariantList results;
        for (int i = 0; i < def.resultFields.size(); ++i)
            results << q.value(i + 1);
        const QVariant shown = def.caption ? def.caption(results) : results.value(0);
        // A duplicate key leaves the index pointing at its last row.
        index.insert(hashKey(key), int(choices.size()));
        choices.append({key, shown.isNull() ? QString() : shown.toString()});
    }
    m_choices = std::move(choices);
    m_index = std::move(index);
}

void LookupTable::clear()
{
    m_choices.clear();
    m_index.clear();
}

QVariant LookupTable::caption(const QVariant &key) const
{
    if (key.isNull() || !key.isValid())
        return {};
    const auto it = m_index.constFind(hashKey(key));
    return it == m_index.cend() ? QVariant() : QVariant(m_choices[*it].caption);
}

} // namespace pelmora
