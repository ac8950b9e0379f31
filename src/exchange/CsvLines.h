#pragma once

#include <QByteArray>
#include <QList>

// The line rules of an MJK CSV file, on its CP932 bytes.
namespace pelmora::exchange {

struct CsvLine
{
    QByteArray bytes;   // without the line break
    int lineNumber = 0; // line of the file where it starts, from 1, for messages
};

// Splits at CR LF, a lone LF or a lone CR; a final line break adds no line.
// (No CP932 trail byte is 0x0A or 0x0D, so bytes can be split as they stand.)
QList<CsvLine> splitCsvLines(const QByteArray &content);

// The line of the file (from 1) that holds the byte at offset.
int lineNumberAt(const QByteArray &content, qsizetype offset);

// Joins a quoted value that holds one line break: a line with an odd number of
// double quotes takes the next line onto its end, with nothing between them.
// A joined line is not looked at again, so a value keeps at most one of its
// breaks per pair of lines; what follows a second break stays a line of its own.
void joinQuotedLineBreaks(QList<CsvLine> &lines);

} // namespace pelmora::exchange
