#include "exchange/CsvFields.h"

namespace pelmora::exchange {

namespace {

// The field rules are written once, for the raw CP932 bytes of a line and
// for a line already decoded: every character the rules look at (comma,
// double quote, control byte) is a single byte in CP932, and no trail byte
// of a double-byte character is one of them, so both give the same values.
quint8 unit(char c) { return quint8(c); }
char16_t unit(QChar c) { return c.unicode(); }

int charLength(QByteArrayView line, qsizetype pos) { return cp932CharBytes(line, pos); }
int charLength(QStringView, qsizetype) { return 1; }

qsizetype commaCount(QByteArrayView v) { return v.count(','); }
qsizetype commaCount(QStringView v) { return v.count(u','); }

QByteArray toValue(QByteArrayView v) { return v.toByteArray(); }
QString toValue(QStringView v) { return v.toString(); }

template <typename View>
bool isControl(View line, qsizetype pos) { return unit(line[pos]) < 0x20; }

template <typename View>
qsizetype skipControls(View line, qsizetype pos)
{
    while (pos < line.size() && isControl(line, pos))
        ++pos;
    return pos;
}

// pos is just past the opening quote; returns the position past the closing one.
template <typename View, typename Value>
qsizetype takeQuoted(View line, qsizetype pos, Value &value)
{
    qsizetype run = pos;
    while (pos < line.size()) {
        if (unit(line[pos]) != '"') {
            pos += charLength(line, pos);
            continue;
        }
        value.append(line.sliced(run, pos - run));
        if (pos + 1 < line.size() && unit(line[pos + 1]) == '"') {
            value.append(line.sliced(pos, 1));   // "" stands for one quote
            pos += 2;
            run = pos;
            continue;
        }
        return pos + 1;
    }
    value.append(line.sliced(run, pos - run));
    return pos;
}

template <typename View, typename Value>
qsizetype takePlain(View line, qsizetype pos, Value &value)
{
    const qsizetype start = pos;
    while (pos < line.size() && unit(line[pos]) != ',' && !isControl(line, pos))
        pos += charLength(line, pos);
    value = toValue(line.sliced(start, pos - start));
    return pos;
}

template <typename View, typename Value>
QList<Value> splitFields(View line)
{
    QList<Value> values;
    values.reserve(commaCount(line) + 1);   // one allocation for the row, mostly
    qsizetype pos = skipControls(line, 0);
    while (pos < line.size()) {
        Value value;
        if (unit(line[pos]) == '"')
            pos = takeQuoted(line, pos + 1, value);
        else
            pos = takePlain(line, pos, value);
        values.append(value);
        pos = skipControls(line, pos);
        if (pos < line.size() && unit(line[pos]) == ',')
            pos = skipControls(line, pos + 1);
    }
    return values;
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
    return splitFields<QByteArrayView, QByteArray>(line);
}

QStringList splitCsvText(QStringView line)
{
    return splitFields<QStringView, QString>(line);
}

} // namespace pelmora::exchange
