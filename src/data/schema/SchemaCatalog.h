#pragma once

#include <QHash>
#include <QStringList>

namespace pelmora {

class DataSession;

// What the database holds now: its tables, their columns and layout versions.
class SchemaCatalog
{
public:
    static constexpr const char *LayoutTable = "pelmora_layout";

    explicit SchemaCatalog(DataSession &session) : m_session(session) {}

    // Reads table names and layout versions in two queries.
    void load();

    bool hasTable(const QString &table) const { return m_tables.contains(table.toLower()); }
    // 0 when the table exists but carries no layout version (an older layout).
    int version(const QString &table) const { return m_versions.value(table.toLower(), 0); }

    QStringList columns(const QString &table) const;      // upper-case names in table order
    bool hasColumn(const QString &table, const QString &column) const;
    QStringList indexNames(const QString &table) const;   // secondary indexes only

    void ensureLayoutTable();
    void setVersion(const QString &table, int version);

private:
    DataSession &m_session;
    QStringList m_tables;              // lower-case
    QHash<QString, int> m_versions;    // lower-case table → version
};

} // namespace pelmora
