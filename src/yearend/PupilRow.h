#pragma once

#include <QString>
#include <QVariantList>

namespace pelmora {

// One pupil's row for a year-end step to write: its key, the name an error
// report gives, and its own values for the step's row columns, in their
// order. Rows with nearby batch keys share an UPDATE on the first try (rows
// of one class touch the same index pages); the key says nothing about the
// outcome.
struct PupilRow
{
    int studentId = 0;
    QString name;
    QVariantList values;
    QString batchKey;
};

// A column that each row sets to its own value, and the SQL type of that
// value (the server needs it to read a bound value).
struct RowColumn
{
    QString name;
    QString sqlType;
};

} // namespace pelmora
