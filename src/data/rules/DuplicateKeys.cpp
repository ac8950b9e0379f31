/*
 * Finds which key a posted row repeats. The row's primary key and each unique index become a
 * candidate, in that order. For each one, repeats builds a parameterised COUNT query over the
 * key's fields and runs it through DataSession::scalar. The first key another stored row already
 * holds is named, using FieldRules labels and the row's own values.
 */
#include "data/rules/DuplicateKeys.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldRules.h"

namespace pelmora {

namespace {

// Matches the field name in any case. A field the row lacks gives a null QVariant, which repeats
// treats as an empty key part.
QVariant valueOf(const QVariantMap &row, const QString &field)
{
    for (auto it = row.cbegin(); it != row.cend(); ++it)
        if (it.key().compare(field, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

// Each key field becomes "FIELD = :K<i>". Case-insensitive text keys compare LOWER of the column
// with LOWER of the value cast to the field's size. Non-null ownKey parts are joined into NOT
// (...), so the row's stored self is not counted. With key ID and a text key NAME, the query is
// "SELECT COUNT(*) FROM t WHERE NAME = :K0 AND NOT (ID = :O0)". Field and table names come from
// the table definition; only values are bound.
bool repeats(DataSession &session, const TableDef &table, const QStringList &fields, bool caseInsensitive,
             const QVariantMap &row, const QVariantMap &ownKey)
{
    QStringList where;
    QVariantMap params;
    for (int i = 0; i < fields.size(); ++i) {
        const FieldDef *f = table.field(fields[i]);
        const QVariant v = valueOf(row, fields[i]);
        if (!f || v.isNull())
            return false;   // a key with an empty part repeats nothing
        const QString param = QStringLiteral(":K%1").arg(i);
        if (caseInsensitive && f->type == FieldType::Text)
            where << QStringLiteral("LOWER(%1) = LOWER(CAST(%2 AS VARCHAR(%3)))").arg(f->name, param).arg(f->size);
        else
            where << QStringLiteral("%1 = %2").arg(f->name, param);
        params.insert(param, v);
    }
    QStringList own;
    for (int i = 0; i < table.primaryKey.size(); ++i) {
        const QVariant v = valueOf(ownKey, table.primaryKey[i]);
        if (v.isNull())
            continue;
        const QString param = QStringLiteral(":O%1").arg(i);
        own << QStringLiteral("%1 = %2").arg(table.primaryKey[i], param);
        params.insert(param, v);
    }
    if (!own.isEmpty())
        where << QStringLiteral("NOT (%1)").arg(own.join(QStringLiteral(" AND ")));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table.name, where.join(QStringLiteral(" AND ")));
    return session.scalar(sql, params).toInt() > 0;
}

} // namespace

QString duplicateKeyMessage(DataSession &session, const FieldRules &rules, const QVariantMap &row,
                            const QVariantMap &ownKey)
{
    const TableDef &table = rules.table();
    // The primary key comes first and is always compared with case, so it is the key named when it
    // and an index both repeat.
    QList<QPair<QStringList, bool>> keys{{table.primaryKey, false}};
    for (const IndexDef &index : table.indexes)
        if (index.unique)
            keys.append({index.fields, index.caseInsensitive});

    for (const auto &[fields, caseInsensitive] : keys) {
        // A table with no primary key gives an empty field list, which is skipped rather than
        // turned into an empty WHERE.
        if (fields.isEmpty() || !repeats(session, table, fields, caseInsensitive, row, ownKey))
            continue;
        QStringList parts;
        for (const QString &f : fields)
            parts << QStringLiteral("%1「%2」").arg(rules.label(f), valueOf(row, f).toString());
        return QStringLiteral("%1のデータはすでに登録されています。").arg(parts.join(QStringLiteral("、")));
    }
    return {};
}

} // namespace pelmora
