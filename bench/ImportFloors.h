#pragma once

#include "data/engine/ConnectionSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace pelmora::bench {

// The rows of one table as an import stored them, for the floors to write again.
struct FloorTable
{
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
};

// What the engine itself needs for the rows, with nothing of Pelmora between:
// a new file keyed with `key`, the program's own tables and indexes (the DDL
// the schema routine runs, so the two cannot drift), WAL, the import's page
// cache, then one transaction and one prepared statement per table through
// the SQLCipher C API. Values are in C form before the clock starts; the time
// is that of the transaction, as the import's excludes opening the file.
double sqlCipherFloorMs(const QString &file, const QString &key, const QList<FloorTable> &tables);

// The server's floor: the rows of each table sent with COPY … FROM STDIN
// through libpq, in one transaction, into the emptied database with the
// program's schema (made by the caller).
double copyFloorMs(const ConnectionSettings &server, const QList<FloorTable> &tables);

} // namespace pelmora::bench
