/*
 * Brings an existing table from an older layout to its TableDef, inside the transaction that run()
 * opens. upgradeTable locks the table on the server engine, then dispatches by name to a routine
 * for that table. Tables without their own routine only have their secondary indexes dropped and
 * recreated. Each routine reads the columns actually present and chooses between adding columns,
 * rebuilding through a copy table, or only replacing indexes.
 */
#include "data/schema/TableUpgrade.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaCatalog.h"
#include "data/schema/SqlDialect.h"

#include <QHash>

namespace pelmora {

namespace {

// The names are read from the database now, and key-backing indexes are left out, so the primary
// key survives. Every index in the definition is then created again under its physical name.
void replaceIndexes(DataSession &session, SchemaCatalog &catalog, const TableDef &def)
{
    for (const QString &name : catalog.indexNames(def.name))
        session.exec(sqlDialect::dropIndexSql(name));
    for (const QString &sql : sqlDialect::createIndexesSql(def, def.name, session.engine()))
        session.exec(sql);
}

void addColumn(DataSession &session, const QString &table, const FieldDef &field)
{
    // Every field added through this path is optional in the definitions, so the new column is
    // nullable and existing rows get null.
    session.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2")
                     .arg(table, sqlDialect::columnSql(field, session.engine(), false)));
}

// Copies the table into a new one with the given fields (in that order);
// columns missing in the old table are filled from `fill` or left null, old
// columns not among the fields are dropped.
void rebuild(DataSession &session, SchemaCatalog &catalog, const TableDef &def, const QList<FieldDef> &fields,
             const QHash<QString, QString> &fill = {})
{
    // Example: parent_mst is copied into parent_mst_new.
    const QString fresh = def.name + QStringLiteral("_new");
    const QStringList oldColumns = catalog.columns(def.name);
    const QString autoInc = def.autoIncField();
    // The next id is read before the old table is dropped, so the rebuilt table carries on the old
    // numbering.
    const qint64 next = autoInc.isEmpty() ? 0 : session.nextAutoIncrement(def.name, autoInc);

    session.exec(sqlDialect::createTableSql(def, fields, fresh, session.engine()));
    QStringList target, source;
    for (const FieldDef &f : fields) {
        // A fill expression wins over an old column of the same name. A field found in neither
        // place is left out of the INSERT.
        if (fill.contains(f.name)) {
            target << f.name;
            source << fill.value(f.name);
        } else if (oldColumns.contains(f.name)) {
            target << f.name;
            source << f.name;
        }
    }
    // Example: a school_mst without FAX copies every other field by name, and FAX stays null.
    session.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                     .arg(fresh, target.join(QLatin1Char(',')), source.join(QLatin1Char(',')), def.name));
    session.exec(QStringLiteral("DROP TABLE ") + def.name);
    session.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(fresh, def.name));
    // The sequence created for the copy's SERIAL column keeps the copy's name after the table is
    // renamed, so it is renamed to match. The whole statement is lower-cased, for example
    // parent_mst_new_parent_id_seq becomes parent_mst_parent_id_seq.
    if (session.engine() == EngineType::Server && !autoInc.isEmpty())
        session.exec(QStringLiteral("ALTER SEQUENCE %1_%3_seq RENAME TO %2_%3_seq")
                         .arg(fresh, def.name, autoInc).toLower());
    // The old indexes went with the dropped table. Indexes are created only after the rename so
    // that they take the final table's physical names.
    for (const QString &sql : sqlDialect::createIndexesSql(def, def.name, session.engine()))
        session.exec(sql);
    if (!autoInc.isEmpty()) {
        session.setNextAutoIncrement(def.name, autoInc, next);
        session.syncAutoIncrement(def.name, autoInc);
    }
}

// The list is taken by value, so only the returned copy changes and the static definition stays
// untouched.
QList<FieldDef> withRequired(QList<FieldDef> fields, const QString &name, bool required)
{
    for (FieldDef &f : fields)
        if (f.name == name)
            f.required = required;
    return fields;
}

void upgradeSchool(DataSession &session, SchemaCatalog &catalog, const TableDef &def)
{
    // FAX already present means the columns are current, so only the indexes are replaced.
    if (catalog.hasColumn(def.name, QStringLiteral("FAX")))
        return replaceIndexes(session, catalog, def);
    // FAX comes in after TEL; rows written before it have none.
    rebuild(session, catalog, def, withRequired(def.fields, QStringLiteral("FAX"), false));
}

void upgradeToukou(DataSession &session, SchemaCatalog &catalog, const TableDef &def)
{
    const bool place = catalog.hasColumn(def.name, QStringLiteral("MEETINGPLACE"));
    const bool time = catalog.hasColumn(def.name, QStringLiteral("MEETINGTIME"));
    // Columns are added only when both are missing. If just one exists, neither is added.
    if (!place && !time) {
        addColumn(session, def.name, *def.field(QStringLiteral("MEETINGPLACE")));
        addColumn(session, def.name, *def.field(QStringLiteral("MEETINGTIME")));
    }
    replaceIndexes(session, catalog, def);
}

void upgradeParent(DataSession &session, SchemaCatalog &catalog, const TableDef &def)
{
    const bool hasAddress = catalog.hasColumn(def.name, QStringLiteral("ADDRESS"));
    const bool hasBanti = catalog.hasColumn(def.name, QStringLiteral("BANTI"));
    // ADDRESS present and BANTI absent means the columns are current.
    if (hasAddress && !hasBanti)
        return replaceIndexes(session, catalog, def);
    QHash<QString, QString> fill;
    // Example: BANTI "3" with EDABAN "5" gives "3番地5". A null or missing EDABAN gives "3番地".
    if (!hasAddress) {
        // The old block number and sub-number, joined as they were written.
        const QString edaban = catalog.hasColumn(def.name, QStringLiteral("EDABAN"))
                                   ? QStringLiteral("COALESCE(EDABAN, '')") : QStringLiteral("''");
        fill.insert(QStringLiteral("ADDRESS"),
                    QStringLiteral("COALESCE(BANTI, '') || '番地' || %1").arg(edaban));
    }
    // BANTI and EDABAN are not among the defined fields, so the rebuild drops them. When ADDRESS
    // and BANTI both exist, fill stays empty and ADDRESS is copied as it is.
    rebuild(session, catalog, def, def.fields, fill);
}

// Steps fall through in order. From 0, PHOTO and NEWCLASS are added and the version counts as 1.
// From 2 or below, CLUB_ID is added if absent and the version becomes 3. At 3, the indexes are
// replaced. For example, from 2 the routine adds CLUB_ID and then the indexes, while from 3 it
// replaces the indexes only.
void upgradeStudent(DataSession &session, SchemaCatalog &catalog, const TableDef &def, int version)
{
    if (version == 0) {
        for (const char *name : {"PHOTO", "NEWCLASS"})
            if (!catalog.hasColumn(def.name, QString::fromLatin1(name)))
                addColumn(session, def.name, *def.field(QString::fromLatin1(name)));
        version = 1;
    }
    // Layout 2 renamed the indexes and layout 4 added the club index: both
    // are the one replacement of every index below, after the columns.
    if (version <= 2) {
        if (!catalog.hasColumn(def.name, QStringLiteral("CLUB_ID")))
            addColumn(session, def.name, *def.field(QStringLiteral("CLUB_ID")));
        version = 3;
    }
    if (version == 3)
        replaceIndexes(session, catalog, def);
}

} // namespace

// club_mst is the only table without an upgrade. For it, run() neither takes a backup nor changes
// the stored version.
bool hasUpgrade(const QString &table)
{
    return table != QLatin1String("club_mst");
}

void upgradeTable(DataSession &session, SchemaCatalog &catalog, const TableDef &def, int fromVersion)
{
    // A PostgreSQL table lock lasts until the surrounding transaction ends, so the table is held
    // through the whole upgrade and its version write.
    if (session.engine() == EngineType::Server)
        session.exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE").arg(def.name));
    if (def.name == QLatin1String("school_mst"))
        upgradeSchool(session, catalog, def);
    else if (def.name == QLatin1String("toukou_mst"))
        upgradeToukou(session, catalog, def);
    else if (def.name == QLatin1String("parent_mst"))
        upgradeParent(session, catalog, def);
    else if (def.name == QLatin1String("student_mst"))
        upgradeStudent(session, catalog, def, fromVersion);
    else
        replaceIndexes(session, catalog, def);
}

} // namespace pelmora
