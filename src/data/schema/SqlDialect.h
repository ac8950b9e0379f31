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

// A name read from the database's catalog, in double quotes (a quote inside
// doubled), so it is taken exactly as stored on both engines: an older
// layout's index may carry capitals, blanks or other characters.
QString quotedName(const QString &name);
QString dropIndexSql(const QString &indexName);

} // namespace pelmora::sqlDialect
