#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <QStringView>

// The field syntax of an MJK CSV line, taken on the CP932 bytes as they stand.
namespace pelmora::exchange {

// Splits one line (without its line break) into raw values:
// - values are separated by commas; two commas in a row give an empty
//   value, a comma at the end of the line gives none;
// - a value that begins with a double quote runs to the next quote that is
//   not doubled ("" stands for one quote) and loses its enclosing quotes;
//   with no closing quote it runs to the end of the line;
// - any other value runs to the next comma or control byte (below 0x20), so
//   a tab splits a value; spaces are kept;
// - control bytes at the start, after a value and after a comma are skipped;
//   text right after a closing quote or a run of control bytes starts the
//   next value without a comma.
QList<QByteArray> SplitCsvFields(QByteArrayView line);

// The same rules on a line already decoded from CP932. Since every byte the
// rules give a meaning is a character of its own in CP932, a line decoded
// whole splits into the decoded values of SplitCsvFields.
QStringList splitCsvText(QStringView line);

// The values of a decoded line packed into one string, for reading large
// files without a string per value: value k is the text from starts[k] to
// starts[k + 1].
struct PackedCsvValues
{
    QString text;
    QList<int> starts;   // one more than there are values

    int count() const { return int(starts.size()) - 1; }
    QStringView at(int k) const { return QStringView(text).sliced(starts[k], starts[k + 1] - starts[k]); }
};
PackedCsvValues splitCsvTextPacked(QStringView line);

} // namespace pelmora::exchange
