/*
 * Copies the table's ticked view rows, under the usedColumns() names, once at construction.
 */
#include "reports/selection/TickedPupils.h"

#include "reports/selection/SelectionTable.h"

namespace pelmora {

TickedPupils::TickedPupils(const SelectionTable &table)
{
    setRows(SelectionTable::usedColumns(), table.tickedRows());
}

} // namespace pelmora
