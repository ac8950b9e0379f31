// The health-check rosters: the pupils they take on both engines (enrolled
// today, with a class record, of the chosen grades), the grade boxes by
// school kind, and both workbooks as built and as written.
#include "EmptyRegister.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "exchange/export/HealthRosters.h"
#include "spreadsheet/SpreadsheetOps.h"

#include <QProcess>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::exchange;

namespace {

// A fixed day keeps the enrolment checks off the clock: a pupil who moves out on Today still
// counts, while one who moved out the day before or moves in the day after does not.
const QDate Today(2026, 6, 1);
const QString School = u"千代田小学校"_qs;

// Gives a null QVariant where the book holds no cell, so blank fields and cells past the table can
// both be checked with isNull.
QVariant value(const SpreadsheetBook &book, int row, int column)
{
    const SheetCell *cell = book.findCell(row, column);
    return cell ? cell->value : QVariant();
}

// "tlbr" for the rules a cell has, "." for none.
QString rules(const SpreadsheetBook &book, int row, int column)
{
    // The letters come in the fixed order t, l, b, r, so a cell ruled only above and below reads
    // "tb". A cell the book never made also reads ".".
    const SheetCell *c = book.findCell(row, column);
    QString out;
    if (c && c->top) out += u't';
    if (c && c->left) out += u'l';
    if (c && c->bottom) out += u'b';
    if (c && c->right) out += u'r';
    return out.isEmpty() ? u"."_qs : out;
}

// False for a cell the book does not hold, as well as for one that is not centred.
bool centred(const SpreadsheetBook &book, int row, int column)
{
    const SheetCell *c = book.findCell(row, column);
    return c && c->centred;
}

// The first pupil has every field: grade 4, class 1, number 1, a boy. The second is a girl in
// grade 6, class 特1, of a support class, and both book tests trace their rows from these two.
QList<HealthRosterPupil> twoPupils()
{
    return {{4, u"1"_qs, 1, true, u"山田"_qs, u"太郎"_qs, u"やまだ"_qs, u"たろう"_qs, QDate(2008, 4, 2)},
            // No number, no family reading, no birthday.
            {6, u"特1"_qs, QVariant(), false, u"佐藤"_qs, u"花"_qs, QString(), u"はな"_qs, QDate(), u"なかよし学級"_qs}};
}

// Runs unzip -p, which prints one member of the xlsx package to standard output. If unzip is
// absent or the member is missing, the result is empty and the contains checks that use it fail.
QString packagePart(const QString &file, const char *part)
{
    QProcess unzip;
    unzip.start(u"unzip"_qs, {u"-p"_qs, file, QString::fromLatin1(part)});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

} // namespace

// Each test slot runs against a fresh empty register: init opens it into m_dir and cleanup drops
// the session, so no pupil or class from one slot reaches the next.
class TestHealthRosters : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    // Dereferences the session opened in init, so it is usable only between init and cleanup.
    DataSession &s() { return *m_session; }

private Q_SLOTS:
    void init()
    {
        QString error;
        // If opening fails, QVERIFY2 fails init with the opener's error text, and Qt Test then
        // does not run the test function.
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup() { m_session.reset(); }

    void pupilsEnrolledTodayWithAClass();
    void gradeBoxes_data();
    void gradeBoxes();
    void associationRoster();
    void musculoskeletalRoster();
    void emptyRosters();
    void writtenPackage();
};

// Grades {4, 6} take four of the nine pupils: 山田 and 佐藤 of class 4-1 by number (1 before 2), then
// 支援四年 under class 7, then 転出今日. Left out are 学級なし (no record for 4-3), 転出昨日, 転入明日 and both grade
// 5 pupils.
void TestHealthRosters::pupilsEnrolledTodayWithAClass()
{
    test::TestSchool school(s());
    // Classes 4-1, 5-1 and 6-2 exist and 4-3 does not; that missing record is what shuts out the
    // class 3 pupil below.
    school.classRoom(4, u"1"_qs).classRoom(5, u"1"_qs).classRoom(6, u"2"_qs).classRoom(9, u"7"_qs, u"なかよし学級"_qs);
    school.pupil({.grade = 4, .bangou = 2, .boy = false, .sei = u"佐藤"_qs, .mei = u"花"_qs});
    school.pupil({.grade = 4, .bangou = 1, .sei = u"山田"_qs, .mei = u"太郎"_qs, .birthday = QDate(2016, 4, 2)});
    school.pupil({.grade = 4, .classCode = u"3"_qs, .sei = u"学級"_qs, .mei = u"なし"_qs});   // no class record
    school.pupil({.grade = 5, .sei = u"五年"_qs});
    // Three pupils straddle Today: moving out the day before excludes, moving out on Today
    // includes, and moving in the day after excludes.
    school.pupil({.grade = 6, .classCode = u"2"_qs, .sei = u"転出"_qs, .mei = u"昨日"_qs, .moveOut = Today.addDays(-1)});
    school.pupil({.grade = 6, .classCode = u"2"_qs, .bangou = 3, .sei = u"転出"_qs, .mei = u"今日"_qs, .moveOut = Today});
    school.pupil({.grade = 6, .classCode = u"2"_qs, .sei = u"転入"_qs, .mei = u"明日"_qs, .moveIn = Today.addDays(1)});
    // The special-support class: no class record of grade 4 with code 7,
    // one of grade 9. Its pupils keep their own grade.
    school.pupil({.grade = 4, .classCode = u"7"_qs, .bangou = 1, .sei = u"支援"_qs, .mei = u"四年"_qs});
    school.pupil({.grade = 5, .classCode = u"7"_qs, .bangou = 2, .sei = u"支援"_qs, .mei = u"五年"_qs});

    // Joins family and given name with no space. The pupil given only 五年 as a family name appears
    // as 五年太郎 in the expected list, so TestSchool fills in the given name.
    auto names = [](const QList<HealthRosterPupil> &pupils) {
        QStringList out;
        for (const HealthRosterPupil &p : pupils)
            out << p.sei + p.mei;
        return out;
    };
    const QList<HealthRosterPupil> chosen = healthRosterPupils(s(), {4, 6}, Today);
    QCOMPARE(names(chosen), (QStringList{u"山田太郎"_qs, u"佐藤花"_qs, u"支援四年"_qs, u"転出今日"_qs}));
    // 山田 was given no reading and no sex in the call above, yet the expected values are やまだ and a
    // boy, so these come from TestSchool's defaults.
    const HealthRosterPupil &first = chosen.first();
    QCOMPARE(first.grade, 4);
    QCOMPARE(first.classCode, u"1"_qs);
    QCOMPARE(first.bangou.toInt(), 1);
    QVERIFY(first.boy && !chosen.at(1).boy);
    QCOMPARE(first.birthday, QDate(2016, 4, 2));
    QCOMPARE(first.seiYomi, u"やまだ"_qs);
    QVERIFY(first.supportClassName.isEmpty());
    const HealthRosterPupil &support = chosen.at(2);
    QCOMPARE(support.grade, 4);
    QCOMPARE(support.classCode, u"7"_qs);
    QCOMPARE(support.supportClassName, u"なかよし学級"_qs);

    // One row per enrolled pupil of the school, the support class's included.
    QCOMPARE(names(healthRosterPupils(s(), {1, 2, 3, 4, 5, 6}, Today)),
             (QStringList{u"山田太郎"_qs, u"佐藤花"_qs, u"支援四年"_qs, u"五年太郎"_qs, u"支援五年"_qs, u"転出今日"_qs}));
    // An empty grade list selects nobody; it is not read as every grade.
    QVERIFY(healthRosterPupils(s(), {}, Today).isEmpty());
}

// Six boxes for grades 1 to 6 are written as strings of 0 and 1. An elementary school shows all
// six with 4 and 6 ticked, a junior high shows 1 to 3 with 2 ticked, and any other kind shows six
// with none ticked, where chosen() then yields 1 to 6.
void TestHealthRosters::gradeBoxes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<QList<int>>("chosen");
    QTest::newRow("elementary") << u"小学校"_qs << 6 << "111111" << "000101" << QList<int>{4, 6};
    QTest::newRow("junior high") << u"中学校"_qs << 3 << "111000" << "010000" << QList<int>{2};
    QTest::newRow("other") << u"義務教育学校"_qs << 6 << "111111" << "000000" << QList<int>{1, 2, 3, 4, 5, 6};
}

void TestHealthRosters::gradeBoxes()
{
    QFETCH(QString, kind);
    QFETCH(int, top);
    QFETCH(QString, shown);
    QFETCH(QString, ticked);
    QFETCH(QList<int>, chosen);
    HealthRosterGrades g = healthRosterGrades(kind);
    QCOMPARE(g.topGrade, top);
    QString s, t;
    // The box arrays always have six places, whatever topGrade is.
    for (int i = 0; i < 6; ++i) {
        s += g.shown[i] ? u'1' : u'0';
        t += g.ticked[i] ? u'1' : u'0';
    }
    QCOMPARE(s, shown);
    QCOMPARE(t, ticked);
    QCOMPARE(g.chosen(), chosen);
    // Nothing ticked: every grade of the school; a hidden box never counts.
    g.ticked[1] = g.ticked[3] = g.ticked[5] = false;
    g.ticked[4] = !g.shown[4];
    QCOMPARE(g.chosen().size(), top);
}

void TestHealthRosters::associationRoster()
{
    // With the pupils of twoPupils, the book is one heading row and two pupil rows across columns
    // A to H.
    const SpreadsheetBook book = associationRosterBook(School, twoPupils());
    QCOMPARE(book.columnWidths(),
             (QMap<int, double>{{0, 20}, {1, 11}, {2, 5.5}, {3, 5.5}, {4, 8.5}, {5, 5}, {6, 14}, {7, 14}}));
    const QStringList headings{u"学校名"_qs,   u"支援学級名"_qs, u"学年"_qs,       u"クラス"_qs,
                               u"出席番号"_qs, u"性別"_qs,       u"氏名（ｶﾅ）"_qs, u"氏名（漢字）"_qs};
    for (int c = 0; c < 8; ++c)
        QCOMPARE(value(book, 0, c).toString(), headings[c]);
    // The school once, in A2.
    QCOMPARE(value(book, 1, 0).toString(), School);
    // Row 3 leaves column A blank, and row 2 leaves the support class blank because the first
    // pupil has none.
    QVERIFY(value(book, 2, 0).isNull());
    QVERIFY(value(book, 1, 1).isNull());

    // Grade, class and number are stored as doubles. The class code "1" becomes 1.0 while "特1"
    // below stays text, and the missing number leaves E3 empty.
    QCOMPARE(value(book, 1, 2), QVariant(4.0));
    QCOMPARE(value(book, 1, 3), QVariant(1.0));
    QCOMPARE(value(book, 1, 4), QVariant(1.0));
    QCOMPARE(value(book, 1, 5).toString(), u"男"_qs);
    // The kana column holds half-width katakana with an ASCII space between family and given
    // reading; the kanji column also joins the names with an ASCII space.
    QCOMPARE(value(book, 1, 6).toString(), u"ﾔﾏﾀﾞ ﾀﾛｳ"_qs);
    QCOMPARE(value(book, 1, 7).toString(), u"山田 太郎"_qs);
    QCOMPARE(value(book, 2, 1).toString(), u"なかよし学級"_qs);
    QCOMPARE(value(book, 2, 2), QVariant(6.0));
    QCOMPARE(value(book, 2, 3).toString(), u"特1"_qs);
    QVERIFY(value(book, 2, 4).isNull());
    QCOMPARE(value(book, 2, 5).toString(), u"女"_qs);
    QCOMPARE(value(book, 2, 6).toString(), u" ﾊﾅ"_qs);   // no family reading: the space stays

    // A1:H3 ruled outside and inside and centred; nothing below or beside it.
    QCOMPARE(rules(book, 0, 0), u"tlbr"_qs);
    QCOMPARE(rules(book, 1, 3), u"tlbr"_qs);
    QCOMPARE(rules(book, 2, 7), u"tlbr"_qs);
    QCOMPARE(rules(book, 3, 0), u"."_qs);
    QCOMPARE(rules(book, 0, 8), u"."_qs);
    QVERIFY(centred(book, 0, 0) && centred(book, 2, 7));
    QVERIFY(!centred(book, 3, 0) && !centred(book, 0, 8));
    QVERIFY(book.merges().isEmpty());
}

void TestHealthRosters::musculoskeletalRoster()
{
    const SpreadsheetBook book = musculoskeletalRosterBook(School, twoPupils());
    QCOMPARE(book.columnWidths(), (QMap<int, double>{{0, 11.5},
                                                      {1, 8.5},
                                                      {2, 3.75},
                                                      {3, 3.75},
                                                      {4, 3.75},
                                                      {5, 3.75},
                                                      {6, 13},
                                                      {7, 11.5},
                                                      {8, 4.75},
                                                      {9, 4.75},
                                                      {10, 4.75}}));
    QCOMPARE(book.merges(), (QList<CellRange>{parseRangeReference(u"A1:C1"_qs), parseRangeReference(u"I1:K1"_qs)}));
    QCOMPARE(value(book, 0, 0).toString(), u"運動器検診名簿"_qs);
    QCOMPARE(value(book, 0, 8).toString(), u"生年月日"_qs);
    const QStringList headings{u"学校名"_qs, u"学校コード"_qs,   u"年"_qs,           u"組"_qs,
                               u"番号"_qs,   u"性別"_qs,         u"名前（漢字）"_qs, u"名前（カナ）"_qs,
                               u"年"_qs,     u"月"_qs,           u"日"_qs};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(value(book, 1, c).toString(), headings[c]);

    // The school on every pupil row; born 2008-04-02: 20, 4, 2.
    const QVariantList first{School, QVariant(), 4.0, 1.0, 1.0, 1.0, u"山田　太郎"_qs, u"ヤマダ　タロウ"_qs, 20.0, 4.0, 2.0};
    for (int c = 0; c < 11; ++c)
        QCOMPARE(value(book, 2, c), first[c]);
    QCOMPARE(value(book, 3, 0).toString(), School);
    QCOMPARE(value(book, 3, 5), QVariant(2.0));
    // Without a family reading the ideographic space still leads the katakana, and the missing
    // birthday leaves I4 and K4 empty.
    QCOMPARE(value(book, 3, 7).toString(), u"　ハナ"_qs);
    QVERIFY(value(book, 3, 8).isNull() && value(book, 3, 10).isNull());
    // The birth year is counted from 1988: 2008 gives 20, and 2019-05-01 gives 31, so the count
    // runs on past 2019 instead of restarting.
    QCOMPARE(examinerBirthYear(QDate(2019, 5, 1)), 31);

    // I1:K1 ruled round and between; A1:H1 plain; A2:K4 ruled; only the
    // two heading rows centred.
    QCOMPARE(rules(book, 0, 8), u"tlbr"_qs);
    QCOMPARE(rules(book, 0, 9), u"tlbr"_qs);
    QCOMPARE(rules(book, 0, 0), u"."_qs);
    QCOMPARE(rules(book, 1, 0), u"tlbr"_qs);
    QCOMPARE(rules(book, 2, 5), u"tlbr"_qs);
    QCOMPARE(rules(book, 3, 10), u"tlbr"_qs);
    QCOMPARE(rules(book, 4, 0), u"."_qs);
    QVERIFY(centred(book, 0, 0) && centred(book, 1, 10));
    QVERIFY(!centred(book, 2, 0) && !centred(book, 3, 6));
}

// With no pupils both books keep their headings, ruled and centred. The association book still
// writes the school into A2 but leaves it unruled; the other book rules nothing below its heading
// row and writes no school.
void TestHealthRosters::emptyRosters()
{
    const SpreadsheetBook association = associationRosterBook(School, {});
    QCOMPARE(rules(association, 0, 7), u"tlbr"_qs);
    QVERIFY(centred(association, 0, 7));
    QCOMPARE(value(association, 1, 0).toString(), School);
    QCOMPARE(rules(association, 1, 0), u"."_qs);

    const SpreadsheetBook motor = musculoskeletalRosterBook(School, {});
    QCOMPARE(rules(motor, 1, 10), u"tlbr"_qs);
    QCOMPARE(rules(motor, 2, 0), u"."_qs);
    QVERIFY(value(motor, 2, 0).isNull());
}

// The saved book is read back as raw XML. The dimension A1:K4 spans the 11 columns and four rows:
// title, headings and two pupils.
void TestHealthRosters::writtenPackage()
{
    const QString file = m_dir.filePath(u"motor.xlsx"_qs);
    ExcelSaveAs(musculoskeletalRosterBook(School, twoPupils()), file);
    const QString sheet = packagePart(file, "xl/worksheets/sheet1.xml");
    QVERIFY2(sheet.contains(u"<dimension ref=\"A1:K4\"/>"_qs), qPrintable(sheet));
    QVERIFY(sheet.contains(u"<mergeCell ref=\"A1:C1\"/>"_qs));
    QVERIFY(sheet.contains(u"<mergeCell ref=\"I1:K1\"/>"_qs));
    // 3.75 and 4.75 characters, as the file stores them with their padding.
    QVERIFY(sheet.contains(u"<col min=\"3\" max=\"3\" width=\"4.42578125\" customWidth=\"1\"/>"_qs));
    QVERIFY(sheet.contains(u"<col min=\"11\" max=\"11\" width=\"5.42578125\" customWidth=\"1\"/>"_qs));
    // Only the start of I3's tag is matched, so any style index passes as long as the first
    // pupil's birth-year cell has one.
    QVERIFY(sheet.contains(u"<c r=\"I3\" s=\""_qs));
    // Text cells go to the shared string table, so the strings are looked for there rather than in
    // the sheet.
    const QString strings = packagePart(file, "xl/sharedStrings.xml");
    for (const QString &text : {u"運動器検診名簿"_qs, u"ヤマダ　タロウ"_qs, u"佐藤　花"_qs, School})
        QVERIFY2(strings.contains(text), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestHealthRosters)
#include "tst_health_rosters.moc"
