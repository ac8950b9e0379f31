#pragma once

#include <QString>
#include <QStringList>

// Writing values that the MJK CSV reader reads back column for column.
namespace pelmora::exchange {

// The value as it goes into a line: in double quotes, with its quotes doubled,
// when it holds a comma, a double quote or a control character (a tab would
// split it, a leading one would be skipped). Line breaks and NUL are left
// out: the reader never keeps a line break inside a value, and a second one
// would break the row in two.
QString csvValue(const QString &value);

// The values joined by commas, without a line break.
QString csvLine(const QStringList &values);

} // namespace pelmora::exchange
