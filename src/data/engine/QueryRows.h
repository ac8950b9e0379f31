#pragma once

#include <QSqlQuery>

namespace pelmora {

// The one way to walk the rows of a query: `while (nextRow(q))`, or
// `if (!nextRow(q))` for a single row. True on a row, false after the last
// one. When the rows end on a read error (an I/O error, a damaged data file,
// a lost connection) it throws pelmora::Error instead, so a loop that stopped
// short is never taken for all the rows: no short export, no partial set of
// known records, no half-done year-end step reported as done.
bool nextRow(QSqlQuery &query);

} // namespace pelmora
