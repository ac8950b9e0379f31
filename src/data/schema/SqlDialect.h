#pragma once

#include "data/engine/ConnectionSettings.h"
#include "data/schema/TableLayout.h"

namespace pelmora::sqlDialect {

// DDL for one engine. Names come from the table definitions, never from a user.

QString columnSql(const FieldDef &field, EngineType engine, bool ownsKey);
QString createTableSql(const TableDef &def, const QList<FieldDef> &fields, const QString &tableName,
                       EngineType engine);
// Index names are global in both engines, so they carry the table's name.
QString physicalIndexName(const QString &table, const IndexDef &index);
QStringList createIndexesSql(const TableDef &def, const QString &tableName, EngineType engine);

} // namespace pelmora::sqlDialect
