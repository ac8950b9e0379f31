#include "data/datasets/TableRows.h"
#include "common/Error.h"
#include "data/datasets/RowConflictTexts.h"
#include "data/engine/DataSession.h"
#include "data/rules/FieldValues.h"
#include "data/engine/QueryRows.h"

#include <QSqlQuery>

namespace pelmora {

namespace {

// The condition that a field still holds a value as this program read it,
// so that nothing another program or engine stored in its own form gives a
// false alarm: empty text reads as no value, and the local engine reads a
// date from its first ten characters, a time with or without seconds and a
// boolean stored as text. A value it could not read at all is not compared.
QString stillHolds(const FieldDef &f, const QVariant &value, EngineType engine, const QString &param,
                   QVariantMap &params)
{
    if (value.isNull())
        return f.type == FieldType::Text ? QStringLiteral("(%1 IS NULL OR %1 = '')").arg(f.name)
                                         : QStringLiteral("%1 IS NULL").arg(f.name);
    try {
        toFieldValue(f, value, f.name);
    } catch (const Error &) {
        return {};
    }
    params.insert(param, value);
    if (engine == EngineType::Local) {
        switch (f.type) {
        case FieldType::Date:
            return QStringLiteral("substr(%1, 1, 10) = %2").arg(f.name, param);
        case FieldType::Time:
            return QStringLiteral("time(%1) = %2").arg(f.name, param);
        case FieldType::Boolean:
            return QStringLiteral("(CASE WHEN typeof(%1) = 'text' THEN lower(%1) IN ('true', '1') ELSE %1 <> 0 END) = %2")
                .arg(f.name, param);
        default:
            break;
        }
    }
    return QStringLiteral("%1 = %2").arg(f.name, param);
}

} // namespace

TableRows::TableRows(DataSession &session, const TableDef &table, const QStringList &fields)
    : m_session(session), m_table(&table)
{
    QStringList wanted = fields;
    for (const QString &k : table.primaryKey)
        if (!wanted.contains(k, Qt::CaseInsensitive))
            wanted << k;
    for (const QString &name : wanted) {
        const FieldDef *f = table.field(name.toUpper());
        if (!f)
            throw Error(QStringLiteral("テーブル %1 にフィールド %2 はありません。").arg(table.name, name),
                        Error::Kind::Schema);
        if (!m_fields.contains(f->name)) {
            m_fields << f->name;
            m_defs << f;
        }
    }
}

int TableRows::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QVariantList TableRows::rowOf(const QSqlQuery &query) const
{
    QVariantList row;
    row.reserve(m_fields.size());
    for (int i = 0; i < m_fields.size(); ++i) {
        const QVariant raw = query.value(i);
        try {
            row << toFieldValue(*m_defs[i], raw, m_fields[i]);
        } catch (const Error &) {
            row << raw;   // a value another program stored; shown as it is
        }
    }
    return row;
}

QList<QVariantList> TableRows::select(const QString &condition, const QVariantMap &params,
                                      const QStringList &order) const
{
    // An order entry is a field name, optionally followed by DESC (boys
    // first is "SEX DESC").
    for (const QString &entry : order) {
        QString f = entry.trimmed();
        if (f.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive))
            f.chop(5);
        if (!m_table->field(f.trimmed().toUpper()))
            throw Error(QStringLiteral("テーブル %1 にフィールド %2 はありません。").arg(m_table->name, entry),
                        Error::Kind::Schema);
    }
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(m_fields.join(QLatin1Char(',')), m_table->name);
    if (!condition.trimmed().isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    // The key last, so rows that tie keep one order on both engines.
    QStringList by = order;
    for (const QString &k : m_table->primaryKey)
        if (!by.contains(k, Qt::CaseInsensitive))
            by << k;
    sql += QStringLiteral(" ORDER BY ") + by.join(QLatin1Char(','));

    QSqlQuery q = m_session.exec(sql, params);
    QList<QVariantList> rows;
    while (nextRow(q))
        rows << rowOf(q);
    return rows;
}

QString TableRows::keyCondition(const QVariantMap &key, QVariantMap &params) const
{
    QStringList parts;
    int i = 0;
    for (const QString &k : m_table->primaryKey) {
        const QString p = QStringLiteral(":KEY%1").arg(i++);
        parts << QStringLiteral("%1 = %2").arg(k, p);
        params.insert(p, key.value(k));
    }
    return parts.join(QStringLiteral(" AND "));
}

std::optional<QVariantList> TableRows::selectByKey(const QVariantMap &key) const
{
    QVariantMap params;
    const QString where = keyCondition(key, params);
    QSqlQuery q = m_session.exec(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(m_fields.join(QLatin1Char(',')), m_table->name, where), params);
    if (!nextRow(q))
        return std::nullopt;
    return rowOf(q);
}

QVariantMap TableRows::keyOf(const QVariantList &values) const
{
    QVariantMap key;
    for (const QString &k : m_table->primaryKey)
        key.insert(k, values.value(fieldIndex(k)));
    return key;
}

QVariantMap TableRows::insert(const QVariantMap &values) const
{
    QVariantMap written;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (!it.value().isNull())
            written.insert(it.key(), it.value());
    const QString autoField = m_table->autoIncField();
    const bool explicitId = !autoField.isEmpty() && written.contains(autoField);
    const QVariant id = m_session.insert(m_table->name, written, explicitId ? QString() : autoField);
    // A typed id (地区ID 7) must not be handed out again by the engine later.
    if (explicitId)
        m_session.syncAutoIncrement(m_table->name, autoField);

    QVariantMap key;
    for (const QString &k : m_table->primaryKey)
        key.insert(k, k == autoField && !written.contains(k) ? id : written.value(k));
    return key;
}

void TableRows::update(const QVariantMap &key, const QVariantMap &changed, const QVariantMap &original) const
{
    if (changed.isEmpty())
        return;
    QVariantMap params;
    QStringList sets;
    int i = 0;
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const QString p = QStringLiteral(":V%1").arg(i++);
        sets << QStringLiteral("%1 = %2").arg(it.key(), p);
        params.insert(p, it.value());
    }
    QStringList where{keyCondition(key, params)};
    i = 0;
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        const FieldDef *f = m_table->field(it.key().toUpper());
        if (!f)
            throw Error(QStringLiteral("テーブル %1 にフィールド %2 はありません。").arg(m_table->name, it.key()),
                        Error::Kind::Schema);
        const QString held = stillHolds(*f, it.value(), m_session.engine(), QStringLiteral(":O%1").arg(i++), params);
        if (!held.isEmpty())
            where << held;
    }
    const QSqlQuery q = m_session.exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                           .arg(m_table->name, sets.join(QLatin1Char(',')), where.join(QStringLiteral(" AND "))),
                                       params);
    // No row: deleted since it was read, or no longer holding what was read.
    if (q.numRowsAffected() != 1)
        throw Error(QString::fromUtf8(rowConflictTexts::ChangedOrDeleted), Error::Kind::Conflict);
}

void TableRows::remove(const QVariantMap &key) const
{
    QVariantMap params;
    const QString where = keyCondition(key, params);
    const QSqlQuery q = m_session.exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_table->name, where), params);
    if (q.numRowsAffected() != 1)
        throw Error(QString::fromUtf8(rowConflictTexts::AlreadyDeleted), Error::Kind::Conflict);
}

} // namespace pelmora
