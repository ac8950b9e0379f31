// What the documents write into column B of their templates' DATA sheet:
// the four maps for one pupil, the pre-entry history texts of both school
// kinds, the move-in rows, the survey's kept first row, the blank form and
// the form sheet chosen by the school kind.
#include "classwork/documents/DocumentCells.h"

#include <QTest>

using namespace pelmora;

// Lets SheetDocument travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(pelmora::SheetDocument)

namespace {

// Marks a row the program leaves as the template has it (a null QString).
const QString Keep = QStringLiteral("<keep>");

// Turns each null entry into the Keep marker so a QStringList can tell kept rows from emptied
// ones; an empty but non-null text stays empty.
QStringList shown(const QList<QString> &column)
{
    QStringList list;
    for (const QString &v : column)
        list << (v.isNull() ? Keep : v);
    return list;
}

// Splits on '|' without dropping empty parts, so 'a||b' gives three rows with an empty middle one;
// the row count is always the number of bars plus one.
QStringList rows(const char *text)
{
    return QString::fromUtf8(text).split(u'|');
}

// One elementary pupil with one pre-entry place and a move-in, plus a household whose third phone
// and its name are null; every map row reads from it.
DocumentSources sakura()
{
    DocumentSources s;
    s.pupil = {{QStringLiteral("NENDO"), 2021},
               {QStringLiteral("GAKUNEN"), 6},
               {QStringLiteral("CLASS"), QStringLiteral("2")},
               {QStringLiteral("BANGOU"), 15},
               {QStringLiteral("SEI_YOMI"), QStringLiteral("やまもと")},
               {QStringLiteral("MEI_YOMI"), QStringLiteral("さくら")},
               {QStringLiteral("SEI"), QStringLiteral("山本")},
               {QStringLiteral("MEI"), QStringLiteral("さくら")},
               {QStringLiteral("BIRTHDAY"), QDate(2014, 6, 2)},
               {QStringLiteral("SEX"), false},
               {QStringLiteral("ZENREKI1"), QStringLiteral("ふじみ保育園")},
               {QStringLiteral("ZENREKI1_IN"), QDate(2018, 4, 1)},
               {QStringLiteral("ZENREKI1_OUT"), QDate(2021, 3, 1)},
               {QStringLiteral("MOVEIN_DATE"), QDate(2023, 9, 1)},
               {QStringLiteral("MOVEIN_REASON"), QStringLiteral("転勤")},
               {QStringLiteral("LAST_SCHOOL"), QStringLiteral("青葉台小学校")},
               {QStringLiteral("LAST_SCHOOL_AD"), QStringLiteral("横浜市青葉区")}};
    s.household = {{QStringLiteral("HOGOSYA"), QStringLiteral("山本 健一")},
                   {QStringLiteral("HOGOSYA_YOMI"), QStringLiteral("やまもと けんいち")},
                   {QStringLiteral("ZOKUGARA"), QStringLiteral("父")},
                   {QStringLiteral("ADDRESS"), QStringLiteral("2-3-4")},
                   {QStringLiteral("ADDRESS2"), QStringLiteral("ハイツ201")},
                   {QStringLiteral("TEL1"), QStringLiteral("03-3261-1234")},
                   {QStringLiteral("TEL2"), QStringLiteral("090-1234-5678")},
                   {QStringLiteral("TEL2_NAME"), QStringLiteral("母")},
                   {QStringLiteral("TEL3"), QVariant()},
                   {QStringLiteral("TEL3_NAME"), QVariant()}};
    s.placeName = QStringLiteral("東京都千代田区富士見");
    s.districtName = QStringLiteral("富士見");
    // The two spaces are kept as given; the survey row repeats them unchanged.
    s.walkingGroup = QStringLiteral("富士見  3班");
    s.school.kind = QStringLiteral("小学校");
    s.school.name = QStringLiteral("富士見小学校");
    s.school.address = QStringLiteral("千代田区富士見1-2-3");
    s.school.tel = QStringLiteral("03-3261-0000");
    s.school.principal = QStringLiteral("山口 啓介");
    s.teacherName = QStringLiteral("佐藤 花子");
    // A fixed today, so the textbook's date row is always the same.
    s.today = QDate(2026, 12, 4);
    return s;
}

// Builds the six pre-entry fields; the defaults give an empty second name and null dates.
QVariantMap history(const char *name1, QDate in1, QDate out1, const char *name2 = "", QDate in2 = {}, QDate out2 = {})
{
    return {{QStringLiteral("ZENREKI1"), QString::fromUtf8(name1)}, {QStringLiteral("ZENREKI1_IN"), in1},
            {QStringLiteral("ZENREKI1_OUT"), out1},            {QStringLiteral("ZENREKI2"), QString::fromUtf8(name2)},
            {QStringLiteral("ZENREKI2_IN"), in2},              {QStringLiteral("ZENREKI2_OUT"), out2}};
}

} // namespace

class TestDocumentCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void maps_data();
    void maps();
    void preEntryHistory_data();
    void preEntryHistory();
    void moveInRowsNeedTheDate();
    void surveyKeepsTheFirstPupilsSchoolName();
    void blankForm();
    void formSheet_data();
    void formSheet();
    void textbookCells();
};

void TestDocumentCells::maps_data()
{
    QTest::addColumn<SheetDocument>("document");
    QTest::addColumn<QStringList>("expected");
    // Twenty-five rows, as many as the blank form has: the address is place name plus ADDRESS,
    // rows 16–17 are empty for the missing second place, rows 18–21 hold the move-in, and SEX
    // false is written as False.
    QTest::newRow("form 1") << SheetDocument::Youroku1
                            << rows("2021|6|2|15|やまもと|さくら|山本|さくら|2014/06/02|False|東京都千代田区富士見2-3-4|"
                                    "やまもと けんいち|山本 健一|平成30年4月から令和3年3月まで|ふじみ保育園在園||"
                                    "|2023/09/01|転勤|青葉台小学校|横浜市青葉区|富士見小学校|千代田区富士見1-2-3|"
                                    "山口 啓介|佐藤 花子");
    // Twenty-two rows; only year, grade, class, number, the two names and the school name are
    // written, and every other row is kept.
    QTest::newRow("form 2") << SheetDocument::Youroku2
                            << rows("2021|6|2|15|<keep>|<keep>|山本|さくら|<keep>|<keep>|<keep>|<keep>|<keep>|<keep>|"
                                    "<keep>|<keep>|<keep>|<keep>|<keep>|<keep>|<keep>|富士見小学校");
    // The names are joined by a full-width space, and the school year comes last.
    QTest::newRow("health check") << SheetDocument::Kenshin
                                  << rows("2|15|山本　さくら|False|2014/06/02|富士見小学校|2021");
    // The null TEL3 and TEL3_NAME give empty rows, not kept ones, and ADDRESS2 has its own row.
    QTest::newRow("survey") << SheetDocument::Tyousa
                            << rows("富士見小学校|やまもと　さくら|山本　さくら|False|2014/06/02|"
                                    "東京都千代田区富士見2-3-4|ハイツ201|富士見|富士見  3班|やまもと けんいち|山本 健一|"
                                    "父|03-3261-1234|090-1234-5678|母|||ふじみ保育園|2018/04/01|2021/03/01|||");
    // Today in yyyy/MM/dd, the name without a space, the grade, a kept row, then the school's
    // name, phone and principal.
    QTest::newRow("textbook") << SheetDocument::Textbook
                              << rows("2026/12/04|山本さくら|6|<keep>|富士見小学校|03-3261-0000|山口 啓介");
}

void TestDocumentCells::maps()
{
    QFETCH(SheetDocument, document);
    QFETCH(QStringList, expected);
    // The two-argument call is the one the map rows describe.
    const QList<QString> column = dataColumn(document, sakura());
    QCOMPARE(shown(column), expected);
    // An empty value empties its row: it is never taken for "leave it".
    for (int i = 0; i < column.size(); ++i)
        QVERIFY2(column[i].isNull() == (expected[i] == Keep), qPrintable(QString::number(i + 1)));
}

void TestDocumentCells::preEntryHistory_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QVariantMap>("pupil");
    QTest::addColumn<QStringList>("expected");
    const QString elementary = QStringLiteral("小学校"), junior = QStringLiteral("中学校");
    // A junior high's single school gets 卒業 and a period without まで, with two empty rows for the
    // missing second school.
    QTest::newRow("junior, one school") << junior << history("富士見小学校", {2002, 4, 1}, {2008, 3, 1})
                                        << rows("平成14年4月から平成20年3月|富士見小学校卒業||");
    // With two schools, only the last one is 卒業 without まで; the earlier one gets まで and 在学.
    QTest::newRow("junior, two schools")
        << junior << history("青葉台小学校", {2002, 4, 1}, {2005, 7, 1}, "富士見小学校", {2005, 9, 1}, {2008, 3, 1})
        << rows("平成14年4月から平成17年7月まで|青葉台小学校在学|平成17年9月から平成20年3月|富士見小学校卒業");
    // Without dates the period row is empty, and for a junior high the name carries no suffix.
    QTest::newRow("junior, no dates") << junior << history("富士見小学校", {}, {}) << rows("|富士見小学校||");
    // An elementary name without dates still gets 在園.
    QTest::newRow("elementary, name only") << elementary << history("ふじみ保育園", {}, {})
                                           << rows("|ふじみ保育園在園||");
    QTest::newRow("elementary, two places")
        << elementary << history("ひかり保育園", {2017, 4, 1}, {2019, 3, 1}, "ふじみ幼稚園", {2019, 4, 1}, {2021, 3, 1})
        << rows("平成29年4月から平成31年3月まで|ひかり保育園在園|平成31年4月から令和3年3月まで|ふじみ幼稚園在園");
    // A stay that starts in May 2019 is already 令和1年, and the day within the month is dropped.
    QTest::newRow("era change") << elementary << history("ふじみ保育園", {2019, 5, 1}, {2021, 3, 31})
                                << rows("令和1年5月から令和3年3月まで|ふじみ保育園在園||");
    // Any other kind gets no suffix and no まで, and a null out date leaves the period ending in から.
    QTest::newRow("other kind") << QStringLiteral("義務教育学校") << history("ふじみ保育園", {2018, 4, 1}, {})
                                << rows("平成30年4月から|ふじみ保育園||");
}

void TestDocumentCells::preEntryHistory()
{
    QFETCH(QString, kind);
    QFETCH(QVariantMap, pupil);
    QFETCH(QStringList, expected);
    QCOMPARE(pelmora::preEntryHistory(pupil, kind), expected);

    DocumentSources s;
    s.pupil = pupil;
    s.school.kind = kind;
    // The same four texts fill rows 14–17 of form 1, which is the mid(13, 4) slice.
    QCOMPARE(dataColumn(SheetDocument::Youroku1, s).mid(13, 4), expected);
}

void TestDocumentCells::moveInRowsNeedTheDate()
{
    DocumentSources s = sakura();
    s.pupil.remove(QStringLiteral("MOVEIN_DATE"));
    const QList<QString> column = dataColumn(SheetDocument::Youroku1, s);
    // Without MOVEIN_DATE, all four move-in rows come out empty even though the reason and the
    // schools are set.
    QCOMPARE(column.mid(17, 4), rows("|||"));
    // They are non-null, so the template's text in those rows is cleared and not kept.
    QVERIFY(!column[17].isNull() && !column[20].isNull());
}

void TestDocumentCells::surveyKeepsTheFirstPupilsSchoolName()
{
    const DocumentSources s = sakura();
    // The third argument marks the first pupil of a run.
    const QList<QString> first = dataColumn(SheetDocument::Tyousa, s, true);
    const QList<QString> later = dataColumn(SheetDocument::Tyousa, s, false);
    QCOMPARE(first[0], QStringLiteral("富士見小学校"));
    // Later pupils leave row 1 to the template, so the name written for the first pupil stays.
    QVERIFY(later[0].isNull());
    QCOMPARE(later.mid(1), first.mid(1));
    // The other papers have no such row.
    QCOMPARE(dataColumn(SheetDocument::Kenshin, s, false), dataColumn(SheetDocument::Kenshin, s, true));
}

void TestDocumentCells::blankForm()
{
    // Twenty-five empty, non-null rows, so the blank form clears every row of column B.
    const QList<QString> column = blankDataColumn();
    QCOMPARE(column.size(), 25);
    for (const QString &v : column)
        QVERIFY(v.isEmpty() && !v.isNull());
}

void TestDocumentCells::formSheet_data()
{
    QTest::addColumn<SheetDocument>("document");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("sheet");
    const QString e = QStringLiteral("小学校"), j = QStringLiteral("中学校");
    QTest::newRow("form 1, elementary") << SheetDocument::Youroku1 << e << QStringLiteral("youroku.xlsx") << QStringLiteral("小1");
    QTest::newRow("form 1, junior") << SheetDocument::Youroku1 << j << QStringLiteral("youroku.xlsx") << QStringLiteral("中1");
    QTest::newRow("form 2, elementary") << SheetDocument::Youroku2 << e << QStringLiteral("youroku.xlsx") << QStringLiteral("小2");
    QTest::newRow("form 2, junior") << SheetDocument::Youroku2 << j << QStringLiteral("youroku.xlsx") << QStringLiteral("中2");
    QTest::newRow("health check") << SheetDocument::Kenshin << j << QStringLiteral("kenshin.xlsx") << QStringLiteral("様式");
    QTest::newRow("survey") << SheetDocument::Tyousa << e << QStringLiteral("jidoutyousa.xlsx") << QStringLiteral("様式");
    QTest::newRow("textbook, elementary") << SheetDocument::Textbook << e << QStringLiteral("textbook.xlsx") << QStringLiteral("小");
    QTest::newRow("textbook, junior") << SheetDocument::Textbook << j << QStringLiteral("textbook.xlsx") << QStringLiteral("中");
    // An unknown kind gives an empty sheet name, while the template file depends on the document
    // alone.
    QTest::newRow("other kind") << SheetDocument::Kenshin << QStringLiteral("高等学校") << QStringLiteral("kenshin.xlsx") << QStringLiteral("");
    QTest::newRow("no kind") << SheetDocument::Youroku1 << QStringLiteral("") << QStringLiteral("youroku.xlsx") << QStringLiteral("");
}

void TestDocumentCells::formSheet()
{
    QFETCH(SheetDocument, document);
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QString, sheet);
    // The template file name takes only the document, never the kind.
    QCOMPARE(templateFileName(document), file);
    QCOMPARE(formSheetName(document, kind), sheet);
}

void TestDocumentCells::textbookCells()
{
    // Each pair is a (row, column) cell; the elementary cells run from row 19 to row 32 and the
    // junior ones from row 19 to row 41.
    const QList<QPair<int, int>> elementary = textbookDiagonalCells(QStringLiteral("小"));
    const QList<QPair<int, int>> junior = textbookDiagonalCells(QStringLiteral("中"));
    QCOMPARE(elementary.size(), 11);
    QCOMPARE(junior.size(), 16);
    // Columns G and N; H and P.
    QCOMPARE(elementary.first(), qMakePair(19, 7));
    QCOMPARE(elementary.last(), qMakePair(32, 14));
    QCOMPARE(junior.first(), qMakePair(19, 8));
    QCOMPARE(junior.last(), qMakePair(41, 16));
    // A sheet name other than 小 or 中 gives no cells.
    QVERIFY(textbookDiagonalCells(QStringLiteral("様式")).isEmpty());
}

// Nothing here needs widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestDocumentCells)
#include "tst_document_cells.moc"
