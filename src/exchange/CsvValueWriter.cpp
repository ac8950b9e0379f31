#include "exchange/CsvValueWriter.h"

#include <algorithm>

namespace pelmora::exchange {

namespace {

bool isDropped(QChar c) { return c == u'\r' || c == u'\n' || c == u'\0'; }

bool needsQuotes(const QString &value)
{
    return std::any_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == u',' || c == u'"' || c.unicode() < 0x20;
    });
}

} // namespace

QString csvValue(const QString &value)
{
    // Most values go out as they are, without a copy (what is left out is a control character too).
    if (!needsQuotes(value))
        return value;
    QString kept = value;
    kept.removeIf(isDropped);
    if (!needsQuotes(kept))
        return kept;
    kept.replace(u'"', QStringLiteral("\"\""));
    return u'"' + kept + u'"';
}

QString csvLine(const QStringList &values)
{
    QStringList written;
    written.reserve(values.size());
    for (const QString &value : values)
        written.append(csvValue(value));
    return written.join(u',');
}

} // namespace pelmora::exchange
