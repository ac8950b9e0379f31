#include "exchange/CsvFields.h"

namespace pelmora::exchange {

namespace {

constexpr char Comma = ',';
constexpr char Quote = '"';

bool isControl(char c) { return quint8(c) < 0x20; }

qsizetype skipControls(QByteArrayView line, qsizetype pos)
{
    while (pos < line.size() && isControl(line[pos]))
        ++pos;
    return pos;
}

// pos is just past the opening quote; returns the position past the closing one.
qsizetype takeQuoted(QByteArrayView line, qsizetype pos, QByteArray &value)
{
    while (pos < line.size()) {
        if (line[pos] == Quote) {
            if (pos + 1 < line.size() && line[pos + 1] == Quote) {
                value += Quote;
                pos += 2;
                continue;
            }
            return pos + 1;
        }
        const int n = cp932CharBytes(line, pos);
        value += line.sliced(pos, n);
        pos += n;
    }
    return pos;
}

qsizetype takePlain(QByteArrayView line, qsizetype pos, QByteArray &value)
{
    const qsizetype start = pos;
    while (pos < line.size() && line[pos] != Comma && !isControl(line[pos]))
        pos += cp932CharBytes(line, pos);
    value = line.sliced(start, pos - start).toByteArray();
    return pos;
}

} // namespace

int cp932CharBytes(QByteArrayView bytes, qsizetype pos)
{
    if (isCp932LeadByte(quint8(bytes[pos])) && pos + 1 < bytes.size()
        && isCp932TrailByte(quint8(bytes[pos + 1])))
        return 2;
    return 1;
}

QList<QByteArray> SplitCsvFields(QByteArrayView line)
{
    QList<QByteArray> values;
    qsizetype pos = skipControls(line, 0);
    while (pos < line.size()) {
        QByteArray value;
        if (line[pos] == Quote)
            pos = takeQuoted(line, pos + 1, value);
        else
            pos = takePlain(line, pos, value);
        values.append(value);
        pos = skipControls(line, pos);
        if (pos < line.size() && line[pos] == Comma)
            pos = skipControls(line, pos + 1);
    }
    return values;
}

} // namespace pelmora::exchange
