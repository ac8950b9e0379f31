/*
 * Checks the reader of CP932 CSV files. readMjkFile and readMjkBytes fill an MjkImportTable and
 * return an MjkImportCheck, which checkImportTable must match for the same table. Refusals are
 * thrown as Error with Japanese messages, and for most of them the rows read before the bad line
 * stay in the table. Values are cut to 60 CP932 bytes. Columns are looked up by name,
 * case-insensitively, with repeated lookups remembered by the text's position yet still checked
 * against the text itself.
 */
#include "common/Error.h"
#include "exchange/MjkColumns.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "text/Cp932.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::exchange;

// Lets MjkImportCheck serve as a QTest data column in checks_data and be compared with QCOMPARE.
Q_DECLARE_METATYPE(pelmora::exchange::MjkImportCheck)

namespace {

// The eight names a file must carry. The "without 地区" row drops one of them and gets
// NotAnImportFile.
const QString RequiredHeader = u"姓,せい,名,めい,NYUNEN,学,組,地区"_qs;

// Encodes text as the files arrive, in CP932 bytes.
QByteArray cp932(const QString &text) { return text::encodeCp932(text); }

// The required header, then the given data lines, CR LF after each line.
QByteArray fileOf(const QStringList &dataLines)
{
    return cp932((QStringList{RequiredHeader} + dataLines).join(u"\r\n") + u"\r\n"_qs);
}

} // namespace

class TestMjkCsvReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsSampleFile();
    void valueCutTo60Bytes_data();
    void valueCutTo60Bytes();
    void checks_data();
    void checks();
    void refusals_data();
    void refusals();
    void fileErrors();
    void columnsFoundByTheirText();
};

// A small export of the kind MJK writes: three households, one with two
// pupils, names with trail byte 0x5C (能, ソ, 表) and an IBM kanji (髙).
void TestMjkCsvReader::readsSampleFile()
{
    // The header has 36 names. The second data line stops after 30 values, an empty line sits
    // between the households, and quoted fields hold a comma and doubled quotes.
    const QString content =
        u"姓,せい,名,めい,NYUNEN,生,年,月,日,学,組,出席番号,性別,氏２,うじ２,"
        u"名（父）,名（ちち）,名（母）,名（はは）,地区№,地区,登校地区コード,登校地区,登校班,"
        u"郵便番号,番地,アパート等,電話番号,連絡先,学級役員名,幼稚園名１,入園年１,入園月１,"
        u"卒園年１,卒園月１,保護者コード\r\n"
        u"山田,やまだ,太郎,たろう,28,平,21,5,3,1,1,12,男,,,一郎,いちろう,花子,はなこ,1,本町,"
        u"11,本町東,1班,101-0051,神田神保町１－２,,03-1234-5678,090-1111-2222,,"
        u"ひまわり幼稚園,25,4,28,3,501\r\n"
        u"山田,やまだ,花,はな,26,平,19,11,20,3,2,5,女,,,一郎,いちろう,花子,はなこ,1,本町,"
        u"11,本町東,1班,101-0051,神田神保町１－２,,03-1234-5678,090-1111-2222,学級委員\r\n"
        u"\r\n"
        u"能登,のと,ソラ,そら,27,平,20,2,29,2,1,3,女,能登　表子,のと　ひょうこ,,,,,2,"
        u"表町,12,表町西,\"2班\",1010062,表町３－４,\"コーポ能勢,２０３号\",03-9876-5432,,"
        u"\"保護者会\"\"副\"\"\",,,,,,502\r\n"
        u"髙橋,たかはし,一,はじめ,28,平,21,12,1,1,2,1,男,,,,,由美,ゆみ,2,表町,12,表町西,"
        u"2班,101-0062,表町５,,03-5555-0000\r\n"_qs;
    QTemporaryDir dir;
    const QString path = dir.filePath(u"児童生徒.csv"_qs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(cp932(content));
    file.close();

    MjkImportTable table;
    QList<int> progress;
    // The callback is called once per row with the running count, giving 1, 2, 3, 4.
    const MjkImportCheck check = readMjkFile(path, table, [&](int n) { progress << n; });

    QCOMPARE(check, MjkImportCheck::Ready);
    QCOMPARE(table.columnCount(), 36);
    QCOMPARE(table.rowCount(), 4);   // the empty line is passed over
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));
    QCOMPARE(readingStatusText(4), u"データを読み込み中・・・（4）件"_qs);

    QCOMPARE(table.value(0, mjk::Sei), u"山田"_qs);
    // Name lookup ignores case: "nyunen" finds the NYUNEN column.
    QCOMPARE(table.value(0, u"nyunen"), u"28"_qs);
    QCOMPARE(table.value(0, mjk::Banti), u"神田神保町１－２"_qs);
    // An empty field is stored as null and counts as not present.
    QVERIFY(table.value(0, mjk::Uji2).isNull());
    QVERIFY(!table.isPresent(0, mjk::Apartment));
    QCOMPARE(table.value(0, u"保護者コード"), u"501"_qs); // unknown columns are kept
    QVERIFY(table.value(1, u"保護者コード").isNull());     // short line: the rest is null
    QCOMPARE(table.value(1, mjk::Yakuinmei), u"学級委員"_qs);

    QCOMPARE(table.value(2, mjk::Sei), u"能登"_qs);
    QCOMPARE(table.value(2, mjk::Mei), u"ソラ"_qs);
    QCOMPARE(table.value(2, mjk::Uji2), u"能登　表子"_qs);
    QCOMPARE(table.value(2, mjk::ToukouHan), u"2班"_qs);
    QCOMPARE(table.value(2, mjk::Apartment), u"コーポ能勢,２０３号"_qs);
    QCOMPARE(table.value(2, mjk::Yakuinmei), u"保護者会\"副\""_qs);
    QCOMPARE(table.sourceLine(2), 5);
    QCOMPARE(table.value(3, mjk::Sei), u"髙橋"_qs);

    // The grid: names across, file lines down, widths from the longest value.
    const int banti = table.columnIndex(mjk::Banti);
    QCOMPARE(table.headerData(banti, Qt::Horizontal).toString(), u"番地"_qs);
    // The vertical header shows the source line, 5 for row 2, not the row index.
    QCOMPARE(table.headerData(2, Qt::Vertical).toInt(), 5);
    // "神田神保町１－２" is eight full-width characters, 16 CP932 bytes, so 番地 widens to 16. The 姓 column,
    // whose values are at most 4 bytes, keeps InitialDisplayWidth.
    QCOMPARE(table.displayWidth(banti), 16);
    QCOMPARE(table.displayWidth(table.columnIndex(mjk::Sei)), MjkImportTable::InitialDisplayWidth);
    // A null cell gives an invalid QVariant through the model.
    QVERIFY(!table.data(table.index(0, table.columnIndex(mjk::Uji2))).isValid());

    // Asking for a column the file lacks throws Error instead of returning null.
    QVERIFY_THROWS_EXCEPTION(Error, table.value(0, u"児童コード"));
}

// In CP932 a kanji takes 2 bytes and an ASCII letter or half-width kana takes 1. Thirty kanji make
// exactly 60 bytes and stay whole. "a" plus 30 kanji makes 61 bytes, and byte 60 is the lead byte
// of the last kanji, so the stored value is 59 bytes.
void TestMjkCsvReader::valueCutTo60Bytes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");

    const QString kanji30 = QString(30, u'表');
    QTest::newRow("60 bytes kept") << kanji30 << kanji30;
    QTest::newRow("61 single bytes") << QString(61, u'a') << QString(60, u'a');
    QTest::newRow("61 half-width kana") << QString(61, u'ｱ') << QString(60, u'ｱ');
    QTest::newRow("cut after a whole kanji") << kanji30 + u'a' << kanji30;
    // The 60th byte is the lead byte of a kanji: the kanji goes whole.
    QTest::newRow("cut inside a kanji drops it") << u'a' + kanji30 << u'a' + QString(29, u'表');
}

void TestMjkCsvReader::valueCutTo60Bytes()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);

    MjkImportTable table;
    // "a,b,c,d,1,1,1," fills the first seven header columns, so the value lands in the eighth, 地区.
    readMjkBytes(fileOf({u"a,b,c,d,1,1,1,"_qs + value}), table);
    const int tiku = table.columnIndex(mjk::Tiku);
    QCOMPARE(table.value(0, tiku), stored);
    // With a single row, the width equals the stored value's byte length, 60 or 59.
    QCOMPARE(table.displayWidth(tiku), text::cp932Length(stored));
}

void TestMjkCsvReader::checks_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<MjkImportCheck>("check");

    QTest::newRow("required names, one row") << fileOf({u"a"_qs}) << MjkImportCheck::Ready;
    // Names match in any order and case, an extra column ABC is allowed, and a last line without
    // CR LF still counts as a row.
    QTest::newRow("names in another case and order")
        << cp932(u"nyunen,地区,組,学,めい,名,せい,姓,ABC\r\n1"_qs) << MjkImportCheck::Ready;
    // A header alone, or a header followed only by empty lines, gives NoData rather than
    // NotAnImportFile.
    QTest::newRow("header only") << cp932(RequiredHeader) << MjkImportCheck::NoData;
    QTest::newRow("header and empty lines") << fileOf({QString(), QString()})
                                            << MjkImportCheck::NoData;
    QTest::newRow("without 地区") << cp932(u"姓,せい,名,めい,NYUNEN,学,組\r\na"_qs)
                                  << MjkImportCheck::NotAnImportFile;
    QTest::newRow("empty file") << QByteArray() << MjkImportCheck::NotAnImportFile;
    QTest::newRow("another CSV") << QByteArray("id,name\r\n1,x\r\n")
                                 << MjkImportCheck::NotAnImportFile;
    // The explicit length 20 keeps the embedded zero bytes. The first line lacks the required
    // names, so this is NotAnImportFile, not the NUL refusal tested below.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20)
                            << MjkImportCheck::NotAnImportFile;
}

void TestMjkCsvReader::checks()
{
    QFETCH(QByteArray, content);
    QFETCH(MjkImportCheck, check);

    MjkImportTable table;
    // The reader's return value and a later checkImportTable on the filled table must agree.
    QCOMPARE(readMjkBytes(content, table), check);
    QCOMPARE(checkImportTable(table), check);
}

// Errors stop the reading; the rows read before the bad line stay.
void TestMjkCsvReader::refusals_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("rowsKept");

    QTest::newRow("too many values")
        << fileOf({u"a,b,c,d,1,1,1,x"_qs, u"\"A\r\nB\",b,c,d,1,1,1,x"_qs, u"a,b,c,d,1,1,1,x,y"_qs})
        << u"5 行目の値が 9 個あり、列の数（8）より多いため、読み込みを中止しました。"_qs << 2;
    QTest::newRow("NUL byte") << fileOf({u"a"_qs, u"b"_qs}) + QByteArray("c\0d\r\ne", 6)
                              << u"4 行目に NUL 文字が含まれています。このファイルは取り込めません。"_qs
                              << 0;
    QTest::newRow("NUL byte in the header") << cp932(RequiredHeader) + QByteArray(",\0\r\na", 5)
                                            << u"1 行目に NUL 文字が含まれています。"
                                               u"このファイルは取り込めません。"_qs
                                            << 0;
    // Nyunen repeats NYUNEN, because names are compared regardless of case.
    QTest::newRow("repeated column name") << cp932(RequiredHeader + u",年,Nyunen\r\na"_qs)
                                          << u"1 行目（見出し）の列名「Nyunen」が重複しています。"
                                             u"このファイルは取り込めません。"_qs
                                          << 0;
    // The header's ninth name is empty.
    QTest::newRow("empty column name") << cp932(RequiredHeader + u",,年\r\na"_qs)
                                       << u"1 行目（見出し）の 9 列目に列名がありません。"
                                          u"このファイルは取り込めません。"_qs
                                       << 0;
    // Bounds that keep a file of another kind from taking the memory.
    QTest::newRow("too large") << QByteArray(MaxMjkFileBytes + 1, 'a')
                               << u"ファイルが大きすぎます（64 MB）。取り込めるのは 64 MB までです。"
                                  u"MJK から書き出した名簿のファイルか確かめてください。"_qs
                               << 0;
    QStringList wide;
    for (int c = 0; c < 200000; ++c)
        wide << u"c"_qs + QString::number(c);
    // 8 required names plus 200,000 more give the 200008 columns quoted against the 1000-column
    // limit.
    QTest::newRow("200,000 columns") << cp932(RequiredHeader + u',' + wide.join(u',') + u"\r\na"_qs)
                                     << u"見出しの列が多すぎます（200008 列）。取り込めるのは 1000 列までです。"
                                        u"MJK から書き出した名簿のファイルか確かめてください。"_qs
                                     << 0;
    QTest::newRow("not CP932") << fileOf({u"a"_qs}) + QByteArray("a,\x82\x20\r\n")
                               << u"3 行目の 2 列目（せい）に Shift_JIS（CP932）として読めない"
                                  u"文字があります。読み込みを中止しました。"_qs
                               << 1;
}

void TestMjkCsvReader::refusals()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(int, rowsKept);

    MjkImportTable table;
    // Each row must throw; reading through to the end fails the test.
    try {
        readMjkBytes(content, table);
        QFAIL("the file was read");
    } catch (const Error &e) {
        QCOMPARE(e.message(), message);
    }
    QCOMPARE(table.rowCount(), rowsKept);
}

void TestMjkCsvReader::fileErrors()
{
    MjkImportTable table;
    readMjkBytes(fileOf({u"a"_qs}), table);
    // An empty path gives NotAnImportFile and leaves the table with no columns, although it held a
    // file read just before.
    QCOMPARE(readMjkFile(QString(), table), MjkImportCheck::NotAnImportFile);
    QCOMPARE(table.columnCount(), 0);

    // The reason is said in Japanese, not in the system's English.
    QTemporaryDir dir;
    const QString missing = dir.filePath(u"児童生徒.csv"_qs);
    const QList<QPair<QString, QString>> cases = {
        {missing, u"ファイル「%1」を開けません（ファイルが見つかりません）。"_qs.arg(missing)},
        {u"/nonexistent/児童生徒.csv"_qs,
         u"ファイル「/nonexistent/児童生徒.csv」を開けません（フォルダ「/nonexistent」がありません）。"_qs},
        {dir.path(), u"ファイル「%1」を開けません（ファイルではなくフォルダです）。"_qs.arg(dir.path())},
        // A device without end is read no further than the limit.
        {u"/dev/zero"_qs, u"ファイルが大きすぎます（64 MB を超えています）。取り込めるのは 64 MB までです。"
                          u"MJK から書き出した名簿のファイルか確かめてください。"_qs},
    };
    // Every case must throw an Error of kind File with the exact message; the case list includes
    // /dev/zero, where the message says the limit was exceeded instead of giving a size.
    for (const auto &[path, message] : cases) {
        try {
            readMjkFile(path, table);
            QFAIL("a file that cannot be read was read");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::File);
            QCOMPARE(e.message(), message);
        }
    }

    // The texts shown for the two check results that are not Ready.
    QCOMPARE(importCheckMessage(MjkImportCheck::NotAnImportFile),
             u"インポートできるファイルではないようです"_qs);
    QCOMPARE(importCheckMessage(MjkImportCheck::NoData), u"インポートできるデータがないようです"_qs);
}

// Names asked again are remembered by where their text lies; the same place
// holding another name later (a reused buffer) must still find that name.
void TestMjkCsvReader::columnsFoundByTheirText()
{
    MjkImportTable table;
    table.CreateMemTable({u"姓"_qs, u"名"_qs, u"NYUNEN"_qs});
    QString name = u"姓"_qs;
    // detach gives name a buffer of its own. Changing its one character in place keeps the same
    // address, as the next check proves, so column index 1 can only come from comparing the text,
    // not the address. CreateMemTable then forgets the earlier columns.
    name.detach();
    QCOMPARE(table.columnIndex(name), 0);
    QCOMPARE(table.columnIndex(name), 0);
    const QChar *place = name.constData();
    name[0] = u'名';
    QCOMPARE(name.constData(), place);
    QCOMPARE(table.columnIndex(name), 1);
    QCOMPARE(table.columnIndex(u"nyunen"), 2);
    QCOMPARE(table.columnIndex(u"組"), -1);
    // A new file starts again.
    table.CreateMemTable({u"名"_qs});
    QCOMPARE(table.columnIndex(name), 0);
    QCOMPARE(table.columnIndex(u"nyunen"), -1);
}

QTEST_GUILESS_MAIN(TestMjkCsvReader)
#include "tst_mjk_csv_reader.moc"
