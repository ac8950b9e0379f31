/*
 * Splits a file's CP932 bytes into numbered lines at CR LF, CR or LF. It maps a byte offset back
 * to its line by the same rule, and rejoins a line that has an odd number of quotes with the line
 * after it.
 */
#include "exchange/CsvLines.h"

namespace pelmora::exchange {

namespace {

// Length of the line break at pos (CR LF, CR or LF), 0 when there is none.
int lineBreakAt(const QByteArray &content, qsizetype pos)
{
    // The caller keeps pos below content.size().
    if (content[pos] == '\n')
        return 1;
    if (content[pos] == '\r')
        return (pos + 1 < content.size() && content[pos + 1] == '\n') ? 2 : 1;
    return 0;
}

} // namespace

QList<CsvLine> splitCsvLines(const QByteArray &content)
{
    QList<CsvLine> lines;
    qsizetype start = 0;
    qsizetype pos = 0;
    int number = 1;
    while (pos < content.size()) {
        const int breakLength = lineBreakAt(content, pos);
        if (breakLength == 0) {
            ++pos;
            continue;
        }
        lines.append({content.sliced(start, pos - start), number++});
        pos += breakLength;
        start = pos;
    }
    // After a final break, start equals the size, so no empty line is added.
    if (start < content.size())
        lines.append({content.sliced(start), number});
    return lines;
}

int lineNumberAt(const QByteArray &content, qsizetype offset)
{
    int number = 1;
    qsizetype pos = 0;
    while (pos < offset) {
        const int breakLength = lineBreakAt(content, pos);
        if (breakLength == 0) {
            ++pos;
            continue;
        }
        pos += breakLength;
        if (pos <= offset)
            ++number;
    }
    return number;
}

void joinQuotedLineBreaks(QList<CsvLine> &lines)
{
    // The lines are kept in place: kept counts those that stay.
    qsizetype kept = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (kept != i)
            lines[kept] = std::move(lines[i]);
        // For example, lines "x and y" become one line that keeps the first line's number; ++i
        // skips the absorbed line.
        if (i + 1 < lines.size() && lines[kept].bytes.count('"') % 2 == 1)
            lines[kept].bytes += lines[++i].bytes;
        ++kept;
    }
    lines.resize(kept);
}

} // namespace pelmora::exchange
