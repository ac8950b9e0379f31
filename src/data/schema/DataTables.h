#pragma once

#include "data/schema/TableLayout.h"

namespace pelmora {

// The twelve data tables in the order the schema routine creates them.
const QList<TableDef> &dataTables();
const TableDef &dataTable(const QString &name);   // throws pelmora::Error for an unknown name

} // namespace pelmora
