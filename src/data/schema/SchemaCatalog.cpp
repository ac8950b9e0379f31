/*
 * Records what the connected database currently holds. load() caches the lower-cased table names
 * from the engine's own catalogue, plus each table's MINOR_VERSION when the layout table exists.
 * Column and index lookups query the database afresh on every call. ensureLayoutTable and
 * setVersion write through the session and also update the cache, so later checks in the same run
 * need no reload.
 */
#include "data/schema/SchemaCatalog.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"

#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>

namespace pelmora {

void SchemaCatalog::load()
{
    m_tables.clear();
    m_versions.clear();
    // The server engine is read through information_schema and pg_indexes; the local engine is
    // read through sqlite_master.
    const bool pg = m_session.engine() == EngineType::Server;
    QSqlQuery q = m_session.exec(pg ? QStringLiteral("SELECT table_name FROM information_schema.tables "
                                                     "WHERE table_schema = current_schema()")
                                    : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"));
    while (nextRow(q))
        m_tables << q.value(0).toString().toLower();
    // Without the layout table, m_versions stays empty and every version() returns 0.
    if (!hasTable(QString::fromLatin1(LayoutTable)))
        return;
    // Only MINOR_VERSION is read. setVersion always writes MAJOR_VERSION as 1.
    q = m_session.exec(QStringLiteral("SELECT TABLE_NAME, MINOR_VERSION FROM pelmora_layout"));
    while (nextRow(q))
        m_versions.insert(q.value(0).toString().toLower(), q.value(1).toInt());
}

QStringList SchemaCatalog::columns(const QString &table) const
{
    QStringList out;
    // An unknown table gives an empty record, so columns() returns an empty list and hasColumn()
    // returns false.
    const QSqlRecord rec = m_session.database().record(table.toLower());
    for (int i = 0; i < rec.count(); ++i)
        out << rec.fieldName(i).toUpper();
    return out;
}

bool SchemaCatalog::hasColumn(const QString &table, const QString &column) const
{
    return columns(table).contains(column.toUpper());
}

QStringList SchemaCatalog::indexNames(const QString &table) const
{
    QStringList out;
    const bool pg = m_session.engine() == EngineType::Server;
    // Indexes that back a key constraint cannot be dropped on their own and are left out.
    QSqlQuery q = m_session.exec(
        pg ? QStringLiteral("SELECT i.indexname FROM pg_indexes i WHERE i.schemaname = current_schema() "
                            "AND i.tablename = :T AND NOT EXISTS (SELECT 1 FROM pg_constraint c "
                            "WHERE c.conname = i.indexname)")
           : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = :T "
                            "AND sql IS NOT NULL"),
        {{QStringLiteral(":T"), table.toLower()}});
    // On SQLite, indexes created automatically for PRIMARY KEY or UNIQUE have no sql text, and the
    // filter above drops them.
    while (nextRow(q))
        out << q.value(0).toString();
    return out;
}

void SchemaCatalog::ensureLayoutTable()
{
    // Returns at once when the table is already cached, so repeated calls within one run create
    // nothing twice.
    if (hasTable(QString::fromLatin1(LayoutTable)))
        return;
    m_session.exec(QStringLiteral("CREATE TABLE pelmora_layout (TABLE_NAME VARCHAR(64) NOT NULL PRIMARY KEY, "
                                  "MAJOR_VERSION INTEGER NOT NULL, MINOR_VERSION INTEGER NOT NULL)"));
    // The cache is updated so that later hasTable checks see the new table without calling load()
    // again.
    m_tables << QString::fromLatin1(LayoutTable);
}

void SchemaCatalog::setVersion(const QString &table, int version)
{
    const QVariantMap p{{QStringLiteral(":T"), table.toLower()}, {QStringLiteral(":V"), version}};
    // A delete followed by an insert replaces any earlier row for the table, using SQL that both
    // engines accept alike.
    m_session.exec(QStringLiteral("DELETE FROM pelmora_layout WHERE TABLE_NAME = :T"), p);
    m_session.exec(QStringLiteral("INSERT INTO pelmora_layout (TABLE_NAME, MAJOR_VERSION, MINOR_VERSION) "
                                  "VALUES (:T, 1, :V)"),
                   p);
    // The cache is kept in step with the row just written.
    m_versions.insert(table.toLower(), version);
}

} // namespace pelmora
