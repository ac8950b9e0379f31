#include "exchange/CsvFields.h"

namespace pelmora::exchange {

namespace {

// CP932 double-byte characters: a lead byte, then a trail byte. A trail byte
// is never a comma, a double quote or a control byte, but it can be 0x5C
// ('\'), 0x7C ('|') or 0x40 ('@'), so nothing here gives those a meaning.
bool isCp932LeadByte(quint8 b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool isCp932TrailByte(quint8 b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// The field rules are written once, for the raw CP932 bytes of a line and
// for a line already decoded: every character the rules look at (comma,
// double quote, control byte) is a single byte in CP932, and no trail byte
// of a double-byte character is one of them, so both give the same values.
quint8 unit(char c) { return quint8(c); }
char16_t unit(QChar c) { return c.unicode(); }

// Bytes of the character at pos: two for a lead byte followed by a trail
// byte, else one (a broken lead byte is taken alone, so it cannot swallow
// the comma or quote after it; decoding reports it later).
int charLength(QByteArrayView line, qsizetype pos)
{
    if (isCp932LeadByte(quint8(line[pos])) && pos + 1 < line.size() && isCp932TrailByte(quint8(line[pos + 1])))
        return 2;
    return 1;
}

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

// A value arrives in pieces: a doubled quote ends one.
template <typename View, typename Sink>
qsizetype takeQuoted(View line, qsizetype pos, Sink &sink)   // pos is just past the opening quote
{
    qsizetype run = pos;
    while (pos < line.size()) {
        if (unit(line[pos]) != '"') {
            pos += charLength(line, pos);
            continue;
        }
        sink.append(line.sliced(run, pos - run));
        if (pos + 1 < line.size() && unit(line[pos + 1]) == '"') {
            sink.append(line.sliced(pos, 1));   // "" stands for one quote
            pos += 2;
            run = pos;
            continue;
        }
        return pos + 1;
    }
    sink.append(line.sliced(run, pos - run));
    return pos;
}

template <typename View, typename Sink>
qsizetype takePlain(View line, qsizetype pos, Sink &sink)
{
    const qsizetype start = pos;
    while (pos < line.size() && unit(line[pos]) != ',' && !isControl(line, pos))
        pos += charLength(line, pos);
    sink.append(line.sliced(start, pos - start));
    return pos;
}

template <typename View, typename Sink>
void splitFields(View line, Sink &sink)
{
    qsizetype pos = skipControls(line, 0);
    while (pos < line.size()) {
        sink.beginValue();
        if (unit(line[pos]) == '"')
            pos = takeQuoted(line, pos + 1, sink);
        else
            pos = takePlain(line, pos, sink);
        sink.endValue();
        pos = skipControls(line, pos);
        if (pos < line.size() && unit(line[pos]) == ',')
            pos = skipControls(line, pos + 1);
    }
}

// One string per value.
template <typename View, typename Value>
struct ListSink
{
    explicit ListSink(View line) { values.reserve(commaCount(line) + 1); }

    void beginValue() { pieces = 0; }
    void append(View piece)
    {
        if (pieces++ == 0)
            current = toValue(piece);
        else
            current.append(piece);
    }
    void endValue() { values.append(std::move(current)); }

    QList<Value> values;
    Value current;
    int pieces = 0;
};

// Every value in one string.
struct PackedSink
{
    explicit PackedSink(QStringView line)
    {
        packed.text.reserve(line.size());
        packed.starts.reserve(commaCount(line) + 2);
    }

    void beginValue() { packed.starts.append(int(packed.text.size())); }
    void append(QStringView piece) { packed.text.append(piece); }
    void endValue() {}

    PackedCsvValues packed;
};

} // namespace

QList<QByteArray> SplitCsvFields(QByteArrayView line)
{
    ListSink<QByteArrayView, QByteArray> sink(line);
    splitFields(line, sink);
    return sink.values;
}

QStringList splitCsvText(QStringView line)
{
    ListSink<QStringView, QString> sink(line);
    splitFields(line, sink);
    return sink.values;
}

PackedCsvValues splitCsvTextPacked(QStringView line)
{
    PackedSink sink(line);
    splitFields(line, sink);
    sink.packed.starts.append(int(sink.packed.text.size()));
    return std::move(sink.packed);
}

} // namespace pelmora::exchange
