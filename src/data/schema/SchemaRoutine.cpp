/*
 * run() makes three passes over dataTables(). The first refuses the database if any table is newer
 * than its definition. The second opens one backup step if at least one upgrade will happen. The
 * third creates each missing table or upgrades each older one, each in its own transaction, and
 * collects a status per table. rowCounts() counts the rows of every defined table.
 */
#include "data/schema/SchemaRoutine.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/safety/BulkStep.h"
#include "data/schema/DataTables.h"
#include "data/schema/SchemaCatalog.h"
#include "data/schema/SeedRows.h"
#include "data/schema/SqlDialect.h"
#include "data/schema/TableUpgrade.h"

#include <QSqlQuery>

#include <optional>

namespace pelmora {

QList<TableStatus> SchemaRoutine::run()
{
    SchemaCatalog catalog(m_session);
    catalog.load();

    for (const TableDef &def : dataTables()) {
        // This check finishes before anything is written, so one newer table anywhere in the list
        // leaves every table untouched.
        if (catalog.hasTable(def.name) && catalog.version(def.name) > def.version)
            throw Error(QStringLiteral("データベースのテーブル %1 は、このプログラムより新しい版（%2）で作られています。\n"
                                       "新しい版の Pelmora を使ってください。データは変更していません。")
                            .arg(def.name)
                            .arg(catalog.version(def.name)),
                        Error::Kind::Schema);
    }

    // The optional keeps the BulkStep alive through the whole creation and upgrade loop. The break
    // means it is emplaced at most once.
    std::optional<BulkStep> guard;
    for (const TableDef &def : dataTables()) {
        if (catalog.hasTable(def.name) && catalog.version(def.name) < def.version && hasUpgrade(def.name)) {
            guard.emplace(m_session, BulkStepKind::SchemaUpgrade);
            m_backupFile = guard->backupFile();
            break;
        }
    }

    QList<TableStatus> result;
    for (const TableDef &def : dataTables()) {
        // The status starts from the stored version (0 for a missing table) and stays Checked when
        // the table is current or has no upgrade routine.
        TableStatus status{def.name, catalog.version(def.name), TableStatus::Action::Checked};
        if (!catalog.hasTable(def.name)) {
            // The layout table, the new table, its indexes, its seed rows and its version row all
            // go into one transaction, which is committed last.
            Transaction t(m_session);
            catalog.ensureLayoutTable();
            const EngineType engine = m_session.engine();
            m_session.exec(sqlDialect::createTableSql(def, def.fields, def.name, engine));
            for (const QString &sql : sqlDialect::createIndexesSql(def, def.name, engine))
                m_session.exec(sql);
            seedRows(m_session, def.name);
            catalog.setVersion(def.name, def.version);
            t.commit();
            status.version = def.version;
            status.action = TableStatus::Action::Created;
        } else if (status.version < def.version && hasUpgrade(def.name)) {
            Transaction t(m_session);
            catalog.ensureLayoutTable();
            upgradeTable(m_session, catalog, def, status.version);
            catalog.setVersion(def.name, def.version);
            t.commit();
            status.version = def.version;
            status.action = TableStatus::Action::Upgraded;
        }
        result << status;
    }
    return result;
}

QList<QPair<QString, int>> SchemaRoutine::rowCounts()
{
    QList<QPair<QString, int>> out;
    // Table names come from the definitions. CAST keeps the count an integer on both engines.
    for (const TableDef &def : dataTables())
        out << qMakePair(def.name,
                         m_session.scalar(QStringLiteral("SELECT CAST(COUNT(*) AS INTEGER) FROM ") + def.name).toInt());
    return out;
}

} // namespace pelmora
