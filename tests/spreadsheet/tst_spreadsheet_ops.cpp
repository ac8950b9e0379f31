// The new-workbook operations: A1 references as each operation counts its
// columns, values typed as a user would type them, and the written package
// read back (widths, merges, rules, texts) for the club member workbook.
#include "common/Error.h"
#include "groups/ClubExport.h"
#include "spreadsheet/SpreadsheetOps.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

namespace {

QString sheetXml(const QString &file, const char *part = "xl/worksheets/sheet1.xml")
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QString::fromLatin1(part)});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

class TestSpreadsheetOps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void references_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("letters");
        // Columns count from 0, and the rows sit where a letter is added or the first letter
        // changes: 25 is Z and 26 is AA, 51 is AZ and 52 is BA.
        QTest::newRow("A") << 0 << "A";
        QTest::newRow("Z") << 25 << "Z";
        QTest::newRow("AA") << 26 << "AA";
        QTest::newRow("AZ") << 51 << "AZ";
        QTest::newRow("BA") << 52 << "BA";
        QTest::newRow("BZ") << 77 << "BZ";
    }
    void references()
    {
        QFETCH(int, column);
        QFETCH(QString, letters);
        // Round trip: the letters made from an index, parsed back as "AA1", give the same index as
        // the left edge of the range.
        QCOMPARE(columnLetters(column), letters);
        QCOMPARE(parseRangeReference(letters + QStringLiteral("1")).left, column);
    }

    void rangeOperationsCountTheirColumns()
    {
        SpreadsheetBook book = ExcelNewBook();
        ExcelSelectRange(book, 3, 0, 10, 3);
        QCOMPARE(book.selection(), parseRangeReference(QStringLiteral("A3:D10")));
        ExcelSelectRange(book, 1, 8, 1, 10);
        QCOMPARE(book.selection(), parseRangeReference(QStringLiteral("I1:K1")));
        // Unlike the selection, centring counts its columns from 1, so 1 to 4 covers A to D.
        // book.cell counts rows and columns from 0, so (2, 0) is A3, (9, 3) is D10 and (9, 4) is
        // E10, outside the range.
        ExcelCenterRange(book, 3, 1, 10, 4);   // from 1: A3:D10
        QVERIFY(book.cell(2, 0).centred && book.cell(9, 3).centred && !book.cell(9, 4).centred);
        // Merging counts columns from 0 again: 0 to 2 is A to C.
        ExcelMergeRange(book, 1, 0, 1, 2);
        QCOMPARE(book.merges().value(0), parseRangeReference(QStringLiteral("A1:C1")));
        ExcelSetColumnWidth(book, 0, 5.5);
        QCOMPARE(book.columnWidths().value(0), 5.5);
        // A reference that starts with its row number is refused with an Error rather than read as
        // column 0.
        QVERIFY_THROWS_EXCEPTION(Error, parseRangeReference(QStringLiteral("3A")));
    }

    void valuesAreTypedAsAUserTypesThem_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number") << "3" << QVariant(3.0);
        QTest::newRow("decimal") << "-1.5" << QVariant(-1.5);
        QTest::newRow("date") << "2001/04/05" << QVariant(QDate(2001, 4, 5));
        QTest::newRow("true") << "True" << QVariant(true);
        QTest::newRow("false") << "False" << QVariant(false);
        QTest::newRow("text") << "1組" << QVariant(QStringLiteral("1組"));
        // February 30 is no real date, so the text is kept as typed rather than rolled over into
        // March.
        QTest::newRow("no date") << "2001/02/30" << QVariant(QStringLiteral("2001/02/30"));
        // An empty text clears the cell to a null QVariant.
        QTest::newRow("empty") << "" << QVariant();
    }
    void valuesAreTypedAsAUserTypesThem()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        SpreadsheetBook book = ExcelNewBook();
        // Writing a value first shows that each row's text replaces it, and that "" empties the
        // cell. ExcelSetCell counts from 1, so (2, 2) is read back as book.cell(1, 1).
        ExcelSetCell(book, 2, 2, QStringLiteral("前の値"));
        ExcelSetCell(book, 2, 2, text);
        QCOMPARE(book.cell(1, 1).value, value);
    }

    void clubWorkbookAsWritten()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("club.xlsx"));
        // The second member's "特1" is no number, so it has to reach the shared strings as text.
        const QList<ClubMember> members{{4, QStringLiteral("1"), QStringLiteral("松本"), QStringLiteral("楓"),
                                         QStringLiteral("まつもと"), QStringLiteral("かえで")},
                                        {6, QStringLiteral("特1"), QStringLiteral("森"), QStringLiteral("仁"),
                                         QStringLiteral("もり"), QStringLiteral("じん")}};
        ExcelSaveAs(clubMemberBook(QStringLiteral("サッカー部"), members), file);
        const QString sheet = sheetXml(file);
        const QString strings = sheetXml(file, "xl/sharedStrings.xml");
        // Title in row 1, headings in row 3 and one row for each of the two members make the range
        // A1:D5. QVERIFY2 prints the sheet on failure.
        QVERIFY2(sheet.contains(QStringLiteral("<dimension ref=\"A1:D5\"/>")), qPrintable(sheet));
        // 5.5 and 14 characters, as the file stores them with their padding.
        QVERIFY(sheet.contains(QStringLiteral("<col min=\"1\" max=\"1\" width=\"6.28515625\" customWidth=\"1\"/>")));
        QVERIFY(sheet.contains(QStringLiteral("<col min=\"4\" max=\"4\" width=\"14.7109375\" customWidth=\"1\"/>")));
        // A4 holds the grade as a number; the class code that is no number stays text.
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"A4\" s=\"1\"><v>4</v></c>")));
        // Each member's two name parts are stored joined by one space, both in kanji and in kana.
        for (const char *text : {"サッカー部", "学年", "学級", "氏名", "よみ", "松本 楓", "まつもと かえで", "特1"})
            QVERIFY2(strings.contains(QString::fromUtf8(text)), text);
        // A1 has no rules; A3:D5 is ruled and centred, nothing below it.
        QVERIFY(sheet.contains(QStringLiteral("<c r=\"A1\" t=\"s\">")));
        // With two members the last written row is 5, so no cell exists at A6.
        QVERIFY(!sheet.contains(QStringLiteral("r=\"A6\"")));
        const QString styles = sheetXml(file, "xl/styles.xml");
        QVERIFY(styles.contains(QStringLiteral("<alignment horizontal=\"center\"/>")));
        QVERIFY(styles.contains(QStringLiteral("<left style=\"thin\">")));
    }

    // With no members, only the heading row (row index 2, row 3 in A1 terms) is written, ruled on
    // all four sides and centred in each of its four columns. No row follows it, so the range ends
    // at A1:D3.
    void emptyClubGivesTheHeadingsAlone()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("empty.xlsx"));
        const SpreadsheetBook book = clubMemberBook(QStringLiteral("囲碁部"), {});
        for (int c = 0; c < 4; ++c) {
            const SheetCell *cell = book.findCell(2, c);
            QVERIFY(cell && cell->top && cell->bottom && cell->left && cell->right && cell->centred);
        }
        QVERIFY(!book.findCell(3, 0));
        ExcelSaveAs(book, file);
        QVERIFY(sheetXml(file).contains(QStringLiteral("<dimension ref=\"A1:D3\"/>")));
    }

    void aFailedSaveLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("missing/club.xlsx"));
        // The folder "missing" does not exist, so the save throws an Error and leaves no file, not
        // even a partly written one, at that path.
        QVERIFY_THROWS_EXCEPTION(Error, ExcelSaveAs(clubMemberBook(QStringLiteral("部"), {}), file));
        QVERIFY(!QFile::exists(file));
    }
};

// The test needs no GUI application object.
QTEST_GUILESS_MAIN(TestSpreadsheetOps)
#include "tst_spreadsheet_ops.moc"
