/*
 * Reads a PDF with one classic cross-reference section into numbered objects. Each in-use entry
 * must point at its own "N 0 obj" header before the table. The entries are then sorted by offset,
 * so each object ends where the next one starts, or at the table. replace() keeps new bytes for an
 * object; object() returns them in place of the originals. bytes() writes the objects again in the
 * same order, records their new offsets, and appends a fresh table, the old trailer and a new
 * startxref. Any other layout throws through refuse().
 */
#include "reports/engine/PdfObjectFile.h"

#include "common/Error.h"
#include "reports/engine/EngineTexts.h"

#include <algorithm>

namespace pelmora {

namespace {

// Each table entry is 20 bytes: a 10-digit offset, a space, a 5-digit generation, a space, n or f,
// and two end-of-line bytes.
constexpr qsizetype EntrySize = 20;

[[noreturn]] void refuse()
{
    throw Error(QString::fromUtf8(engineTexts::PdfNotRewritable));
}

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r';
}

qsizetype skipSpace(const QByteArray &pdf, qsizetype at)
{
    while (at < pdf.size() && isSpace(pdf.at(at)))
        ++at;
    return at;
}

// A decimal number at `at`; moves `at` past it.
qsizetype readNumber(const QByteArray &pdf, qsizetype &at)
{
    const qsizetype start = at;
    qsizetype value = 0;
    // At most 12 digits are read, so the value cannot overflow.
    while (at < pdf.size() && pdf.at(at) >= '0' && pdf.at(at) <= '9' && at - start < 12)
        value = value * 10 + (pdf.at(at++) - '0');
    if (at == start)
        refuse();
    return value;
}

bool isDigits(const QByteArray &bytes)
{
    return !bytes.isEmpty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

PdfObjectFile::PdfObjectFile(const QByteArray &pdf) : m_pdf(pdf)
{
    if (!m_pdf.startsWith("%PDF-"))
        refuse();
    const qsizetype startxref = m_pdf.lastIndexOf("startxref");
    if (startxref < 0)
        refuse();
    // 9 is the length of "startxref".
    qsizetype at = skipSpace(m_pdf, startxref + 9);
    const qsizetype xref = readNumber(m_pdf, at);
    if (xref >= startxref || m_pdf.mid(xref, 4) != "xref")
        refuse();
    at = skipSpace(m_pdf, xref + 4);
    // Only one section is accepted, and it must start at object 0, as in "0 42".
    if (readNumber(m_pdf, at) != 0 || at >= m_pdf.size() || m_pdf.at(at) != ' ')
        refuse();
    ++at;
    const qsizetype count = readNumber(m_pdf, at);
    at = skipSpace(m_pdf, at);
    // The whole table has to lie before startxref.
    if (count < 1 || at + count * EntrySize > startxref)
        refuse();

    m_entries.resize(size_t(count));
    for (qsizetype i = 0; i < count; ++i, at += EntrySize) {
        const QByteArray entry = m_pdf.mid(at, EntrySize);
        const QByteArray tail = entry.mid(10);
        if (!isDigits(entry.left(10)) || tail.at(0) != ' ' || !isDigits(tail.mid(1, 5)) || tail.at(6) != ' '
            || (tail.at(7) != 'n' && tail.at(7) != 'f') || !isSpace(tail.at(8)) || !isSpace(tail.at(9)))
            refuse();
        Entry &e = m_entries[size_t(i)];
        e.offset = entry.left(10).toLongLong();
        // An object number taken but never written points at 0: kept as it is.
        e.inUse = tail.at(7) == 'n' && e.offset != 0;
        e.tail = tail;
        if (e.inUse) {
            // Entry 0 heads the free list, so an in-use entry 0 is refused, as is any entry that
            // points at or past the table.
            if (i == 0 || e.offset >= xref
                || !QByteArrayView(m_pdf).sliced(e.offset).startsWith(QByteArray::number(i) + " 0 obj"))
                refuse();
            m_fileOrder.push_back(int(i));
        }
    }
    if (m_fileOrder.empty() || m_pdf.mid(at, 7) != "trailer")
        refuse();
    m_trailer = m_pdf.mid(at, startxref - at);

    std::sort(m_fileOrder.begin(), m_fileOrder.end(),
              [this](int a, int b) { return m_entries[size_t(a)].offset < m_entries[size_t(b)].offset; });
    for (size_t k = 0; k < m_fileOrder.size(); ++k) {
        Entry &e = m_entries[size_t(m_fileOrder[k])];
        // The last object runs up to the table, so any bytes between it and "xref" go with it.
        e.end = k + 1 < m_fileOrder.size() ? m_entries[size_t(m_fileOrder[k + 1])].offset : xref;
        if (e.end <= e.offset) // two entries at one place
            refuse();
    }
}

QByteArrayView PdfObjectFile::object(int number) const
{
    if (number < 0 || number >= size() || !m_entries[size_t(number)].inUse)
        return {};
    if (const auto it = m_replaced.constFind(number); it != m_replaced.constEnd())
        return *it;
    const Entry &e = m_entries[size_t(number)];
    return QByteArrayView(m_pdf).sliced(e.offset, e.end - e.offset);
}

void PdfObjectFile::replace(int number, const QByteArray &object)
{
    if (number <= 0 || number >= size() || !m_entries[size_t(number)].inUse)
        refuse();
    m_replaced.insert(number, object);
}

QByteArray PdfObjectFile::bytes() const
{
    QByteArray out;
    qsizetype grown = 0;
    for (auto it = m_replaced.constBegin(); it != m_replaced.constEnd(); ++it)
        grown += it->size();
    out.reserve(m_pdf.size() + grown);
    // Everything before the first object, the header included, is copied as it was.
    out += m_pdf.left(m_entries[size_t(m_fileOrder.front())].offset);

    std::vector<qsizetype> offsets(m_entries.size(), 0);
    for (int number : m_fileOrder) {
        offsets[size_t(number)] = out.size();
        out += object(number);
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(size()) + '\n';
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const Entry &e = m_entries[i];
        // Free entries keep their old offset field. In-use ones get their new offset padded to ten
        // digits: 1234 becomes "0000001234".
        out += QByteArray::number(e.inUse ? offsets[i] : e.offset).rightJustified(10, '0');
        out += e.tail;
    }
    out += m_trailer;
    out += "startxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace pelmora
