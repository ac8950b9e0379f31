#pragma once

#include "data/schema/TableLayout.h"

namespace pelmora {

class DataSession;
class SchemaCatalog;

// Brings one table written by an older layout up to the current one, inside
// the caller's transaction. Ids stay and new ids continue after them.
bool hasUpgrade(const QString &table);
void upgradeTable(DataSession &session, SchemaCatalog &catalog, const TableDef &def, int fromVersion);

} // namespace pelmora
