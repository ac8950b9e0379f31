/*
 * Tests the CSV writer, first on its own and then against the MJK reader. csvValue quotes a value
 * that holds a comma, quote or tab, doubles the quotes inside it and drops line breaks. roundTrip
 * writes a header and rows with csvLine, encodes each line as CP932 and ends it with CR LF. It
 * then reads the bytes back through readMjkBytes into an MjkImportTable and compares every cell.
 */
#include "exchange/CsvValueWriter.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "text/Cp932.h"

#include <QTest>

using namespace pelmora::exchange;

class TestCsvValueWriter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void value_data();
    void value();
    void roundTrip();
};

void TestCsvValueWriter::value_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain") << u"山田 太郎"_qs << u"山田 太郎"_qs;
    // A null value is written as an empty string, without quotes.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("comma") << u"a,b"_qs << u"\"a,b\""_qs;
    QTest::newRow("quotes doubled") << u"\"a\"b"_qs << u"\"\"\"a\"\"b\""_qs;
    QTest::newRow("tab") << u"a\tb"_qs << u"\"a\tb\""_qs;
    // Breaks are removed rather than quoted, so a written value never spans lines.
    QTest::newRow("line breaks left out") << u"a\r\nb\nc\rd"_qs << u"abcd"_qs;
    // The comma still brings quotes, while the break between the quotes is dropped.
    QTest::newRow("line break beside a comma") << u"a,\r\nb"_qs << u"\"a,b\""_qs;
}

void TestCsvValueWriter::value()
{
    QFETCH(QString, value);
    QFETCH(QString, written);
    QCOMPARE(csvValue(value), written);
}

// What the writer writes, the reader reads back column for column.
void TestCsvValueWriter::roundTrip()
{
    const QStringList header{u"姓"_qs, u"せい"_qs, u"名"_qs, u"めい"_qs, u"NYUNEN"_qs,
                             u"学"_qs, u"組"_qs, u"地区"_qs, u"番地"_qs};
    // The rows put commas, quotes, tabs, surrounding spaces and breaks into values, so each case
    // passes through the writer and the reader together.
    const QList<QStringList> rows{
        {u"ソ,表"_qs, u"\"能\""_qs, u" 前後に空白 "_qs, u"\t先頭のタブ"_qs, u"20"_qs,
         u"1"_qs, u"\""_qs, u"ポ－ァ　,\"\""_qs, u"1-2,\r\n3"_qs},
        {u"山田"_qs, QString(), u"花子"_qs, u"\"\"\"\""_qs, QString(), u"2"_qs, u"末尾"_qs,
         u"a\"b,c"_qs, QString()},
        {QString(), QString(), QString(), QString(), QString(), QString(), QString(),
         QString(), QString()},
    };

    QByteArray content = pelmora::text::encodeCp932(csvLine(header)) + "\r\n";
    for (const QStringList &row : rows)
        content += pelmora::text::encodeCp932(csvLine(row)) + "\r\n";

    MjkImportTable table;
    readMjkBytes(content, table);
    QCOMPARE(table.columnNames(), header);
    // A row of empty values only reads back as no row at all.
    QCOMPARE(table.rowCount(), rows.size() - 1);
    for (int r = 0; r < table.rowCount(); ++r) {
        for (int c = 0; c < header.size(); ++c) {
            QString expected = rows[r][c];
            // The writer drops CR and LF, so the expected value drops them too; a value left empty
            // must read back as null, not as an empty string.
            expected.remove(u'\r').remove(u'\n');
            if (expected.isEmpty())
                QVERIFY(table.value(r, c).isNull());
            else
                QCOMPARE(table.value(r, c), expected);
        }
    }
}

QTEST_GUILESS_MAIN(TestCsvValueWriter)
#include "tst_csv_value_writer.moc"
