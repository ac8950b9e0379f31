#pragma once

// What the two fuzz harnesses do with one input. The corpus replay test calls
// the same functions, so every input the fuzzers kept runs in the normal
// test run too.

#include "common/Error.h"
#include "exchange/CsvFields.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "text/Cp932.h"

#include <QByteArray>
#include <QByteArrayView>

#include <cstdio>
#include <cstdlib>

namespace pelmora::fuzz {

// Stops the process with a message: libFuzzer and the test both take an
// abort as a finding.
[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// The bytes as an MJK file. A refusal (Error) is a fine outcome; whatever
// was read must keep the table's promises: columns found by their names,
// every value cut to ValueBytes, the grid widths wide enough for the values.
inline void readMjkInput(QByteArrayView data)
{
    using exchange::MjkImportTable;
    MjkImportTable table;
    try {
        exchange::readMjkBytes(data.toByteArray(), table, [](int) {});
    } catch (const Error &) {
    }
    for (int c = 0; c < table.columnCount(); ++c) {
        if (table.columnIndex(table.columnNames().at(c)) != c)
            fail("a column is not found by its name");
    }
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < table.columnCount(); ++c) {
            const int width = text::cp932Length(table.view(r, c));
            if (width > MjkImportTable::ValueBytes)
                fail("a value is longer than ValueBytes");
            if (width > table.displayWidth(c))
                fail("a column is narrower than its value");
        }
    }
}

// The bytes as one CSV line. Where they decode as CP932, splitting the
// decoded line must give the decoded values of the byte split, in both the
// list and the packed form.
inline void splitCsvInput(QByteArrayView data)
{
    const QList<QByteArray> raw = exchange::SplitCsvFields(data);
    QString decoded;
    try {
        decoded = text::decodeCp932(data.toByteArray());
    } catch (const Error &) {
        return;
    }
    QStringList expected;
    for (const QByteArray &value : raw) {
        try {
            expected.append(text::decodeCp932(value));
        } catch (const Error &) {
            fail("a value of a line that decodes does not decode");
        }
    }
    if (exchange::splitCsvText(decoded) != expected)
        fail("splitCsvText differs from the decoded byte split");
    const exchange::PackedCsvValues packed = exchange::splitCsvTextPacked(decoded);
    if (packed.count() != expected.size())
        fail("splitCsvTextPacked gives another number of values");
    for (int k = 0; k < packed.count(); ++k) {
        if (packed.at(k) != expected.at(k))
            fail("splitCsvTextPacked differs from the decoded byte split");
    }
}

} // namespace pelmora::fuzz
