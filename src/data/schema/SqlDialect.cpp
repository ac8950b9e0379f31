/*
 * Turns table definitions into DDL text for either engine. typeSql maps each field type to a
 * column type, and columnSql adds the key or NOT NULL clause. createTableSql puts the columns
 * together with either an inline key or a table-level key, and createIndexesSql emits one CREATE
 * INDEX per IndexDef. quotedName and dropIndexSql handle index names read back from the database's
 * catalogue.
 */
#include "data/schema/SqlDialect.h"

namespace pelmora::sqlDialect {

namespace {

QString typeSql(const FieldDef &f, EngineType engine)
{
    const bool pg = engine == EngineType::Server;
    switch (f.type) {
    case FieldType::Text:
        // Code-point order for kana readings on both engines.
        return pg ? QStringLiteral("VARCHAR(%1) COLLATE \"C\"").arg(f.size) : QStringLiteral("VARCHAR(%1)").arg(f.size);
    case FieldType::Integer: return QStringLiteral("INTEGER");
    // SERIAL makes a sequence on the server engine. On SQLite, INTEGER only hands out ids as the
    // inline key.
    case FieldType::AutoInc: return pg ? QStringLiteral("SERIAL") : QStringLiteral("INTEGER");
    case FieldType::Date: return QStringLiteral("DATE");
    case FieldType::Time: return QStringLiteral("TIME");
    case FieldType::Boolean: return QStringLiteral("BOOLEAN");
    case FieldType::Blob: return pg ? QStringLiteral("BYTEA") : QStringLiteral("BLOB");
    }
    // Reached only for a value outside the listed enumerators, giving an empty type.
    return {};
}

bool inlineKey(const TableDef &def, const FieldDef &f, EngineType engine)
{
    // SQLite hands out ids only to a column-level INTEGER PRIMARY KEY.
    return engine == EngineType::Local && f.type == FieldType::AutoInc && def.primaryKey == QStringList{f.name};
}

} // namespace

QString columnSql(const FieldDef &field, EngineType engine, bool ownsKey)
{
    QString sql = field.name + QLatin1Char(' ') + typeSql(field, engine);
    // The inline key column returns early without NOT NULL. PRIMARY KEY AUTOINCREMENT is accepted
    // only on an SQLite INTEGER column.
    if (ownsKey)
        return sql + QStringLiteral(" PRIMARY KEY AUTOINCREMENT");
    if (field.required)
        sql += QStringLiteral(" NOT NULL");
    return sql;
}

QString createTableSql(const TableDef &def, const QList<FieldDef> &fields, const QString &tableName,
                       EngineType engine)
{
    QStringList parts;
    bool keyInline = false;
    for (const FieldDef &f : fields) {
        const bool owns = inlineKey(def, f, engine);
        keyInline = keyInline || owns;
        parts << columnSql(f, engine, owns);
    }
    // Example for toukou_mst: on SQLite, TOUKOU_ID becomes "INTEGER PRIMARY KEY AUTOINCREMENT"
    // with no trailing clause. On the server engine it is "SERIAL NOT NULL", followed by "PRIMARY
    // KEY (TOUKOU_ID)". An empty primaryKey adds no key clause at all.
    if (!keyInline && !def.primaryKey.isEmpty())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(def.primaryKey.join(QLatin1Char(',')));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(tableName, parts.join(QStringLiteral(", ")));
}

QString physicalIndexName(const QString &table, const IndexDef &index)
{
    // Example: table class_mst with index Idx_NenKumi gives class_mst_idx_nenkumi.
    return (table + QLatin1Char('_') + index.name).toLower();
}

QStringList createIndexesSql(const TableDef &def, const QString &tableName, EngineType engine)
{
    QStringList out;
    for (const IndexDef &idx : def.indexes) {
        QStringList cols;
        for (const QString &f : idx.fields) {
            // fd is null when the index names a field missing from the definition. That column is
            // then used as written, without case folding.
            const FieldDef *fd = def.field(f);
            QString c = f;
            // The server engine gets an expression index on LOWER(column); SQLite gets a NOCASE
            // collation on the column.
            if (idx.caseInsensitive && fd && fd->type == FieldType::Text)
                c = engine == EngineType::Server ? QStringLiteral("LOWER(%1)").arg(f)
                                                 : f + QStringLiteral(" COLLATE NOCASE");
            if (idx.sexDescending && f == QLatin1String("SEX"))
                c += QStringLiteral(" DESC");
            cols << c;
        }
        // Example on SQLite: CREATE UNIQUE INDEX class_mst_idx_nenkumi ON class_mst (GAKUNEN,CLASS
        // COLLATE NOCASE).
        out << QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                   .arg(idx.unique ? QStringLiteral("UNIQUE ") : QString(), physicalIndexName(tableName, idx),
                        tableName, cols.join(QLatin1Char(',')));
    }
    return out;
}

QString quotedName(const QString &name)
{
    QString inner = name;
    // replace() changes only the local copy. For example, my"idx becomes "my""idx".
    return u'"' + inner.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString dropIndexSql(const QString &indexName)
{
    return QStringLiteral("DROP INDEX ") + quotedName(indexName);
}

} // namespace pelmora::sqlDialect
