#pragma once

#include "exchange/export/MjkExport.h"

#include <QList>
#include <QStringView>

namespace pelmora::exchange {

// The data lines of an export, in one string: line i is the text from
// starts[i] to starts[i + 1], its CR LF included.
struct MjkExportLines
{
    QString text;
    QList<int> starts;   // one more than there are lines

    int count() const { return int(starts.size()) - 1; }
    QStringView line(int i) const { return QStringView(text).sliced(starts[i], starts[i + 1] - starts[i]); }
};

// Runs the export query and writes the 31 values of each pupil. Values that
// hold a comma, a double quote or a line break are quoted (csvValue).
// Throws pelmora::Error.
MjkExportLines mjkExportLines(DataSession &session, const MjkExportOptions &options);

// 郵便番号 as MJK writes it: a hyphen after the third character of a longer code.
QString zipcodeWithHyphen(const QString &zipcode);

} // namespace pelmora::exchange
