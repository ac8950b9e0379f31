/*
 * Checks the byte-level CSV splitting used for CP932 files. SplitCsvFields breaks one line into
 * values, and splitCsvLines followed by joinQuotedLineBreaks turns a file's bytes into numbered
 * logical lines. Each case is a data row that QTest feeds to the paired slot. The split slot also
 * decodes the line and checks that splitCsvText, run on the decoded text, draws the same
 * boundaries, so the byte splitter and the text splitter keep one set of rules. Rows built from
 * two-byte characters whose trail byte matches an ASCII character check that the splitter does not
 * read such a trail byte on its own.
 */
#include "exchange/CsvFields.h"
#include "exchange/CsvLines.h"
#include "common/Error.h"
#include "text/Cp932.h"

#include <QTest>

using namespace pelmora::exchange;

using ByteList = QList<QByteArray>;

// Data-driven cases: each _data slot fills a table, and QTest runs the slot of the same name once
// per row of it.
class TestCsvFields : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void split_data();
    void split();
    void lines_data();
    void lines();
};

// Hex escapes are closed with "" so that a following letter is not read as a digit.
void TestCsvFields::split_data()
{
    // line holds the bytes of one line without its break; values is the exact list the split must
    // return, compared as QByteArrays.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<ByteList>("values");

    QTest::newRow("plain") << QByteArray("a,b,c") << ByteList{"a", "b", "c"};
    // An empty line yields no values at all, not a single empty value.
    QTest::newRow("empty line") << QByteArray() << ByteList{};
    QTest::newRow("two commas give an empty value") << QByteArray("a,,b") << ByteList{"a", "", "b"};
    // A comma at the very end closes the last value without opening another, so "a,b," gives two
    // values, while in "a,," below the empty value between the commas survives.
    QTest::newRow("trailing comma gives no value") << QByteArray("a,b,") << ByteList{"a", "b"};
    QTest::newRow("one value and two commas") << QByteArray("a,,") << ByteList{"a", ""};
    QTest::newRow("leading comma") << QByteArray(",a") << ByteList{"", "a"};
    // Leading and trailing spaces stay in the value, and so do the two-byte characters around b;
    // nothing is trimmed.
    QTest::newRow("spaces kept") << QByteArray(" a ,\x81\x40" "b\x81\x40")
                                 << ByteList{" a ", "\x81\x40" "b\x81\x40"};
    QTest::newRow("quoted comma") << QByteArray("\"a,b\",c") << ByteList{"a,b", "c"};
    QTest::newRow("doubled quotes") << QByteArray("\"say \"\"hi\"\"\",x")
                                    << ByteList{"say \"hi\"", "x"};
    // Six quotes: the outer pair opens and closes the value, and each inner doubled pair becomes
    // one quote, which leaves a value of two quotes.
    QTest::newRow("quotes only inside") << QByteArray("\"\"\"\"\"\"") << ByteList{"\"\""};
    QTest::newRow("empty quoted") << QByteArray("\"\",x") << ByteList{"", "x"};
    // Inside quotes a tab is kept as text, whereas an unquoted tab splits the value, as the tab
    // rows below show.
    QTest::newRow("quoted tab kept") << QByteArray("\"a\tb\"") << ByteList{"a\tb"};
    // With no closing quote the value takes the rest of the line, commas included, and the doubled
    // quote inside it still collapses to one.
    QTest::newRow("no closing quote runs to the end") << QByteArray("\"ab,c\"\"d,e")
                                                      << ByteList{"ab,c\"d,e"};
    // The closing quote ends the value even with no comma after it, and cd then starts a value of
    // its own.
    QTest::newRow("text after closing quote starts a value") << QByteArray("\"ab\"cd,e")
                                                             << ByteList{"ab", "cd", "e"};
    QTest::newRow("quote inside a plain value is text") << QByteArray("a\"b,c")
                                                        << ByteList{"a\"b", "c"};
    // Unquoted control bytes, tab included, are dropped, and a tab between text ends one value and
    // starts the next; leading or trailing ones add no empty values.
    QTest::newRow("tab splits a value") << QByteArray("ab\tcd") << ByteList{"ab", "cd"};
    QTest::newRow("control bytes skipped") << QByteArray("\t\x01" "a\x1F,\tb\t")
                                           << ByteList{"a", "b"};
    // A line of nothing but control bytes gives no values, the same as an empty line.
    QTest::newRow("control bytes only") << QByteArray("\t\r\x1B") << ByteList{};

    // Trail bytes that are '\', '|' or '@' in ASCII, next to commas and quotes.
    QTest::newRow("so hyou: 0x5C before comma") << QByteArray("\x83\x5C,\x95\x5C,\x94\x5C")
                                                << ByteList{"\x83\x5C", "\x95\x5C", "\x94\x5C"};
    QTest::newRow("nou: 0x5C before closing quote") << QByteArray("\"\x94\x5C\",x")
                                                    << ByteList{"\x94\x5C", "x"};
    QTest::newRow("so: 0x5C before doubled quote") << QByteArray("\"\x83\x5C\"\"\",\x83\x5C")
                                                   << ByteList{"\x83\x5C\"", "\x83\x5C"};
    QTest::newRow("po minus: 0x7C trail") << QByteArray("\x83\x7C,\"\x81\x7C\",|")
                                          << ByteList{"\x83\x7C", "\x81\x7C", "|"};
    QTest::newRow("small a, ideographic space: 0x40 trail") << QByteArray("\x83\x40,\x81\x40")
                                                           << ByteList{"\x83\x40", "\x81\x40"};
    // A lead byte followed by a comma is not paired with it: the comma still splits, and the
    // unpaired lead byte stays at the end of the first value.
    QTest::newRow("broken lead byte keeps the comma") << QByteArray("a\x83,b")
                                                      << ByteList{"a\x83", "b"};
    // A lead byte that is the last byte of the line is kept as a one-byte value.
    QTest::newRow("lead byte at the end") << QByteArray("a,\x95") << ByteList{"a", "\x95"};
}

// Compares the byte splitter's output with the expected values, then repeats the check on decoded
// text when the whole line decodes.
void TestCsvFields::split()
{
    QFETCH(QByteArray, line);
    QFETCH(ByteList, values);
    QCOMPARE(SplitCsvFields(line), values);

    // A line that decodes whole splits into the same values, decoded.
    QString decoded;
    // Rows whose bytes do not decode as a whole, such as the unpaired lead byte rows, stop after
    // the byte comparison.
    try {
        decoded = pelmora::text::decodeCp932(line);
    } catch (const pelmora::Error &) {
        return;   // a broken lead byte: the reader goes value by value then
    }
    // Each expected value is decoded on its own, so equality with the split of the decoded line
    // shows both splitters cut the line in the same places.
    QStringList expected;
    for (const QByteArray &value : values)
        expected << pelmora::text::decodeCp932(value);
    QCOMPARE(splitCsvText(decoded), expected);
}

void TestCsvFields::lines_data()
{
    // content is a whole file's bytes; lines are the logical lines after joining, and numbers the
    // 1-based physical line on which each one starts.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ByteList>("lines");
    QTest::addColumn<QList<int>>("numbers");

    // CR LF, LF and a lone CR each end a line, and the last line needs no break of its own.
    QTest::newRow("every kind of break") << QByteArray("a\r\nb\nc\rd")
                                         << ByteList{"a", "b", "c", "d"} << QList<int>{1, 2, 3, 4};
    // A break at the very end does not add an empty line after it.
    QTest::newRow("final break adds no line") << QByteArray("a\r\n") << ByteList{"a"}
                                              << QList<int>{1};
    QTest::newRow("empty line kept") << QByteArray("a\r\n\r\nb\r\n\r\n")
                                     << ByteList{"a", "", "b", ""} << QList<int>{1, 2, 3, 4};
    // LF followed by CR is two breaks, not one pair, so an empty line sits between a and b; only
    // CR then LF counts as a single break.
    QTest::newRow("LF then lone CR") << QByteArray("a\n\rb") << ByteList{"a", "", "b"}
                                     << QList<int>{1, 2, 3};
    QTest::newRow("empty content") << QByteArray() << ByteList{} << QList<int>{};
    // An odd quote count on a line means a quoted value runs on, so the next line is appended with
    // the break removed; the joined line keeps its first number, 2, and z keeps its physical
    // number, 4.
    QTest::newRow("one break in quotes joined") << QByteArray("h\r\nx,\"ab\r\ncd\",y\r\nz")
                                                << ByteList{"h", "x,\"abcd\",y", "z"}
                                                << QList<int>{1, 2, 4};
    QTest::newRow("second break leaves a line") << QByteArray("\"a\r\nb\r\nc\",d")
                                                << ByteList{"\"ab", "c\",d"} << QList<int>{1, 3};
    // A doubled quote adds two to the count, so this line has four quotes, is even, and takes
    // nothing from the next line.
    QTest::newRow("doubled quotes are even") << QByteArray("\"a\"\"b\",c\r\nd")
                                             << ByteList{"\"a\"\"b\",c", "d"} << QList<int>{1, 2};
    // After a join the next line is checked afresh, so two quoted values that each span a break
    // are both joined, numbered 1 and 3.
    QTest::newRow("two joins in a row") << QByteArray("\"a\nb\"\n\"c\nd\"")
                                        << ByteList{"\"ab\"", "\"cd\""} << QList<int>{1, 3};
    // An open quote on the last line has nothing to join and is left as it is.
    QTest::newRow("open quote on the last line") << QByteArray("a\n\"b")
                                                 << ByteList{"a", "\"b"} << QList<int>{1, 2};
    // Two-byte characters beside the break and the comma add no break and change neither the split
    // into lines nor the line numbers.
    QTest::newRow("trail bytes are not breaks or quotes")
        << QByteArray("\x83\x5C\r\n\x95\x5C,\x94\x5C") << ByteList{"\x83\x5C", "\x95\x5C,\x94\x5C"}
        << QList<int>{1, 2};
}

// Runs splitCsvLines and then joinQuotedLineBreaks, which changes the list in place, and compares
// the bytes and the line numbers as two separate lists.
void TestCsvFields::lines()
{
    QFETCH(QByteArray, content);
    QFETCH(ByteList, lines);
    QFETCH(QList<int>, numbers);

    QList<CsvLine> read = splitCsvLines(content);
    joinQuotedLineBreaks(read);
    ByteList bytes;
    QList<int> readNumbers;
    for (const CsvLine &line : read) {
        bytes.append(line.bytes);
        readNumbers.append(line.lineNumber);
    }
    QCOMPARE(bytes, lines);
    QCOMPARE(readNumbers, numbers);
}

// QTEST_APPLESS_MAIN creates no application object, which is enough because these checks only work
// on bytes and strings.
QTEST_APPLESS_MAIN(TestCsvFields)
#include "tst_csv_fields.moc"
