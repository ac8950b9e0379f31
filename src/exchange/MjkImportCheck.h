#pragma once

#include <QString>
#include <QStringList>

namespace pelmora::exchange {

class MjkImportTable;

// What the checks before the mapping found. Not errors: the import window
// shows the message in a plain message box and stops.
enum class MjkImportCheck {
    Ready,
    NotAnImportFile, // required columns missing (also: no file, not a CSV file)
    NoData,          // no line after the header holds a value
};

MjkImportCheck checkImportTable(const MjkImportTable &table);

// Whether the column names (in any case) hold every required column.
bool hasRequiredColumns(const QStringList &columnNames);

// The message for the user; empty for Ready.
QString importCheckMessage(MjkImportCheck check);

} // namespace pelmora::exchange
