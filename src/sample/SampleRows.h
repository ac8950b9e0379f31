#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace pelmora {
class DataSession;
}

namespace pelmora::sample {

// Inserts one made-up row as an editor would post it: through the table's
// field rules (the default class name, the field widths), with bound values.
// Returns the id the engine gave it in idColumn, or null without one.
QVariant addRow(DataSession &session, const QString &table, QVariantMap row, const QString &idColumn = {});

} // namespace pelmora::sample
