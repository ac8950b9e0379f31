#pragma once

#include "data/schema/TableLayout.h"

#include <QList>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace pelmora {

class DataSession;

// Reads and writes rows of one table by its primary key, on either engine.
// Values come back in field form (toFieldValue), so int, QDate, QTime and
// bool are the same whichever engine answered. Throws pelmora::Error.
class TableRows
{
public:
    // fields: the fields to read, in order; the primary key is added when missing.
    TableRows(DataSession &session, const TableDef &table, const QStringList &fields);

    const TableDef &table() const { return *m_table; }
    const QStringList &fields() const { return m_fields; }
    int fieldIndex(const QString &name) const;   // any case; -1 when not read

    // condition: fixed SQL text (no user text) with named parameters, or
    // empty; order: field names of the table, each may end in " DESC".
    QList<QVariantList> select(const QString &condition, const QVariantMap &params, const QStringList &order) const;
    std::optional<QVariantList> selectByKey(const QVariantMap &key) const;

    QVariantMap keyOf(const QVariantList &values) const;

    // Writes the non-null values as a new row and returns its key, with the
    // id the engine gave it.
    QVariantMap insert(const QVariantMap &values) const;
    // Writes the changed values into the row with this key, provided it
    // still holds every value of `original` (field → value as read): a row
    // another user deleted or changed since throws Error(Kind::Conflict),
    // and nothing is written.
    void update(const QVariantMap &key, const QVariantMap &changed, const QVariantMap &original = {}) const;
    // Throws Error(Kind::Conflict) when the row is gone already.
    void remove(const QVariantMap &key) const;

private:
    QString keyCondition(const QVariantMap &key, QVariantMap &params) const;
    QVariantList rowOf(const QSqlQuery &query) const;

    DataSession &m_session;
    const TableDef *m_table;
    QStringList m_fields;
    QList<const FieldDef *> m_defs;
};

} // namespace pelmora
