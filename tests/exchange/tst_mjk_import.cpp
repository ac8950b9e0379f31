// The five import steps on both engines: what each record gets from the file,
// the matching rules that make a second import add nothing, and the errors
// that stop a run at a named line and column.
#include "MjkTestFile.h"
#include "EmptyRegister.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkImport.h"
#include "text/Cp932.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::exchange;
using pelmora::test::mjkFile;
using pelmora::test::mjkPupil;
using pelmora::test::MjkValues;

// Runs the MJK import against a freshly opened empty register for every test function and checks
// the outcome with plain SQL on the five target tables. The helpers run, inserted, count and rows
// are shared by all tests: run turns file bytes into an import table and starts the import,
// inserted reduces a result to one count per step, and rows reads a table back as maps with
// upper-case field names. Tests that need a progress hook, triggers or the result after a failure
// build MjkImport themselves instead of using run. QtTest calls init before and cleanup after each
// test function and each data row, so every case starts with empty tables.
class TestMjkImport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Filled by init through openEmptyRegister and reset in cleanup, so it is non-null only while
    // a test function runs.
    std::unique_ptr<DataSession> m_session;
    // Dereferences without a check, so it may be called only between init and cleanup.
    DataSession &s() { return *m_session; }

    // Any check other than Ready becomes an Error, so a test sees a refused file and a stopped
    // import the same way, as a thrown Error; errors thrown by readMjkBytes or by run itself pass
    // through unchanged.
    MjkImportResult run(const QByteArray &file, bool dryRun = false)
    {
        MjkImportTable table;
        if (readMjkBytes(file, table) != MjkImportCheck::Ready)
            throw Error(QStringLiteral("not an import file"));
        MjkImport import(s(), table);
        import.setDryRun(dryRun);
        return import.run();
    }

    // One entry per step in result order. The tests read the five positions as districts
    // (tiku_mst), walking groups (toukou_mst), pta_mst, households (parent_mst) and pupils
    // (student_mst).
    QList<int> inserted(const MjkImportResult &r)
    {
        QList<int> n;
        for (const MjkStepResult &step : r.steps)
            n << step.inserted;
        return n;
    }

    // The table name is pasted into the SQL text, so it must be a bare table name; the tests pass
    // only fixed names.
    int count(const QString &table) { return s().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }

    // The records of a table in id order, each as field → value.
    QList<QVariantMap> rows(const QString &table, const QString &order)
    {
        // Both table and order are spliced into the statement text, not bound, so only column and
        // table names belong here.
        QSqlQuery q = s().exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(table, order));
        QList<QVariantMap> out;
        while (q.next()) {
            QVariantMap row;
            // Names are upper-cased because PostgreSQL reports unquoted identifiers in lower case;
            // this lets every test use keys such as TIKU_ID on both engines.
            for (int i = 0; i < q.record().count(); ++i)
                row.insert(q.record().fieldName(i).toUpper(), q.value(i));
            out << row;
        }
        return out;
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        // On failure the test stops with the register's own error text, and no test body runs
        // without a session.
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
    }
    void cleanup()
    {
        // Closes the session before the next init opens a new one.
        m_session.reset();
    }

    void mapsEveryStep();
    void secondImportAddsNothing();
    // Each name_data function fills the rows that QFETCH reads in the test function of the same
    // name; the test body runs once per row.
    void guardianChoice_data();
    void guardianChoice();
    void birthDates_data();
    void birthDates();
    void pupilsInNyunenTextOrder();
    void existingRecordsLeftAlone();
    void valuesWithQuotesMatchAsTyped();
    void householdsWithoutTelephone();
    void stopsAtNamedLineAndColumn_data();
    void stopsAtNamedLineAndColumn();
    void engineErrorKeepsTheRowsBefore();
    void refusedHouseholdIsNamedAndLaterRowsLeaveNoNotes();
    void dryRunWritesNothing();
    void stepsWithoutTheirColumnsArePassedOver();
    void householdsWithoutWalkingGroupColumns_data();
    void householdsWithoutWalkingGroupColumns();
    void namesWhatItDidNotStore_data();
    void namesWhatItDidNotStore();
    void longNoteListsAreShortened();
    void utf8FileIsRefused_data();
    void utf8FileIsRefused();
    void failedCommitClaimsNothing();
};

// One file covering every column the five steps read, with full-width input, a blank line and
// empty optional columns.
void TestMjkImport::mapsEveryStep()
{
    // Three pupils in four entries; the blank entry is not a data row, so it counts neither in
    // rows nor in line numbers of notes.
    const QList<MjkValues> file{
        mjkPupil({{u"学級役員名"_qs, u"学級委員"_qs}, {u"幼稚園名１"_qs, u"ひまわり幼稚園"_qs},
                  {u"入園年１"_qs, u"20"_qs}, {u"入園月１"_qs, u"4"_qs}, {u"卒園年１"_qs, u"23"_qs},
                  {u"卒園月１"_qs, u"0"_qs}, {u"連絡先２"_qs, u"０８０－９９９９－００００"_qs},
                  {u"連絡先２登録名"_qs, u"祖母"_qs}, {u"アパート等"_qs, u"コーポ２０３"_qs}}),
        // A sibling; the telephone number typed in full width is the same household.
        mjkPupil({{u"名"_qs, u"花"_qs}, {u"めい"_qs, u"はな"_qs}, {u"性別"_qs, u"女"_qs}, {u"学"_qs, u"3"_qs},
                  {u"NYUNEN"_qs, u"31"_qs}, {u"年"_qs, u"24"_qs}, {u"組"_qs, u"2"_qs}, {u"出席番号"_qs, u"5"_qs},
                  {u"電話番号"_qs, u"０３－１２３４－５６７８"_qs}}),
        {},   // an empty line: passed over by the reader
        mjkPupil({{u"姓"_qs, u"能登"_qs}, {u"せい"_qs, u"のと"_qs}, {u"名"_qs, u"空"_qs}, {u"めい"_qs, u"そら"_qs},
                  {u"電話番号"_qs, u"03-9876-5432"_qs}, {u"地区№"_qs, u"2"_qs}, {u"地区"_qs, u"表町"_qs},
                  {u"登校地区コード"_qs, u"12"_qs}, {u"登校地区"_qs, u"表町西"_qs}, {u"登校班"_qs, u"2班"_qs},
                  {u"郵便番号"_qs, u"1010062"_qs}, {u"連絡先"_qs, QString()}, {u"連絡先登録名"_qs, QString()}}),
    };
    const MjkImportResult result = run(mjkFile(file));
    // Worked counts: districts 1 and 2, two walking groups, the one officer name, two households
    // (花 joins 山田 through the full-width number), and three pupils.
    QCOMPARE(inserted(result), (QList<int>{2, 2, 1, 2, 3}));
    // Three, not four: the empty line is dropped before any step sees it.
    QCOMPARE(result.steps.at(3).rows, 3);   // the household step walks every row

    const QList<QVariantMap> districts = rows(u"tiku_mst"_qs, u"TIKU_ID"_qs);
    // The id comes from 地区№ in the file rather than from the engine, so the second district has id
    // 2 and the next free id is 3.
    QCOMPARE(districts.at(0).value(u"TIKU_ID"_qs).toInt(), 1);
    QCOMPARE(districts.at(1).value(u"TIKU"_qs).toString(), u"表町"_qs);
    // Ids given later follow MJK's district numbers.
    QCOMPARE(s().nextAutoIncrement(u"tiku_mst"_qs, u"TIKU_ID"_qs), 3);

    const QList<QVariantMap> groups = rows(u"toukou_mst"_qs, u"TOUKOU_ID"_qs);
    // The first walking group comes from the default row's code 11, area 本町東 and group 1班.
    QCOMPARE(groups.at(0).value(u"TOUKOU_TIKUID"_qs).toInt(), 11);
    QCOMPARE(groups.at(0).value(u"TOUKOU_TIKU"_qs).toString(), u"本町東"_qs);
    QCOMPARE(groups.at(0).value(u"TOUKOU_HAN"_qs).toString(), u"1班"_qs);
    QCOMPARE(rows(u"pta_mst"_qs, u"YAKUIN_ID"_qs).at(0).value(u"YAKUINMEI"_qs).toString(), u"学級委員"_qs);

    const QList<QVariantMap> households = rows(u"parent_mst"_qs, u"PARENT_ID"_qs);
    const QVariantMap &yamada = households.at(0);
    // The father's family and given names are joined with a full-width space, and ZOKUGARA records
    // which parent was chosen.
    QCOMPARE(yamada.value(u"HOGOSYA"_qs).toString(), u"山田　一郎"_qs);
    QCOMPARE(yamada.value(u"HOGOSYA_YOMI"_qs).toString(), u"やまだ　いちろう"_qs);
    QCOMPARE(yamada.value(u"ZOKUGARA"_qs).toString(), u"父"_qs);
    QCOMPARE(yamada.value(u"SEI"_qs).toString(), u"山田"_qs);
    QCOMPARE(yamada.value(u"MOTHER_YOMI"_qs).toString(), u"はなこ"_qs);
    QCOMPARE(yamada.value(u"ZIPCODE"_qs).toString(), u"1010051"_qs);
    QCOMPARE(yamada.value(u"ADDRESS"_qs).toString(), u"神田神保町1-2"_qs);
    // ADDRESS is stored with half-width digits and hyphen, while ADDRESS2 keeps the full-width
    // text as typed; compare 神田神保町３－４ becoming 3-4 in householdsWithoutTelephone.
    QCOMPARE(yamada.value(u"ADDRESS2"_qs).toString(), u"コーポ２０３"_qs);
    QCOMPARE(yamada.value(u"TEL1"_qs).toString(), u"03-1234-5678"_qs);
    QCOMPARE(yamada.value(u"TEL1_NAME"_qs).toString(), u"自宅"_qs);
    QCOMPARE(yamada.value(u"TEL2"_qs).toString(), u"090-1111-2222"_qs);
    // 連絡先２, typed in full width, lands in TEL3 with half-width digits and hyphens, and its label
    // in TEL3_NAME.
    QCOMPARE(yamada.value(u"TEL3"_qs).toString(), u"080-9999-0000"_qs);
    QCOMPARE(yamada.value(u"TEL3_NAME"_qs).toString(), u"祖母"_qs);
    QCOMPARE(yamada.value(u"TIKU_ID"_qs).toInt(), 1);
    // The household points at the walking group by the id the toukou step gave it, not by the code
    // in the file.
    QCOMPARE(yamada.value(u"TOUKOU_ID"_qs).toInt(), groups.at(0).value(u"TOUKOU_ID"_qs).toInt());
    const QVariantMap &noto = households.at(1);
    QCOMPARE(noto.value(u"ZIPCODE"_qs).toString(), u"1010062"_qs);
    // 連絡先 was empty for 能登, so TEL2 stays null rather than empty.
    QVERIFY(noto.value(u"TEL2"_qs).isNull());
    QCOMPARE(noto.value(u"TOUKOU_ID"_qs).toInt(), groups.at(1).value(u"TOUKOU_ID"_qs).toInt());

    // Pupils in the text order of NYUNEN: 31 (花), then 33 (太郎, 空).
    const QList<QVariantMap> pupils = rows(u"student_mst"_qs, u"STUDENT_ID"_qs);
    // Existing comment shows the order; NENDO follows as 1988 + NYUNEN, so 31 gives 2019 and 33
    // gives 2021.
    QCOMPARE(pupils.size(), 3);
    const QVariantMap &hana = pupils.at(0);
    QCOMPARE(hana.value(u"MEI"_qs).toString(), u"花"_qs);
    QCOMPARE(hana.value(u"NENDO"_qs).toInt(), 2019);
    QCOMPARE(hana.value(u"GAKUNEN"_qs).toInt(), 3);
    QCOMPARE(hana.value(u"CLASS"_qs).toString(), u"2"_qs);
    QCOMPARE(hana.value(u"BANGOU"_qs).toInt(), 5);
    // SEX is stored as a boolean: 女 gives false and 男 gives true (see 太郎 below).
    QCOMPARE(hana.value(u"SEX"_qs).toBool(), false);
    // 年 24 with the default era 平 gives 1988 + 24 = 2012.
    QCOMPARE(hana.value(u"BIRTHDAY"_qs).toDate(), QDate(2012, 5, 3));
    QCOMPARE(hana.value(u"HOGOSYA_ID"_qs), yamada.value(u"PARENT_ID"_qs));
    // 花's row has no officer name, so YAKUIN_ID stays null instead of pointing at the pta_mst
    // record.
    QVERIFY(hana.value(u"YAKUIN_ID"_qs).isNull());
    const QVariantMap &taro = pupils.at(1);
    QCOMPARE(taro.value(u"NENDO"_qs).toInt(), 2021);
    QCOMPARE(taro.value(u"SEX"_qs).toBool(), true);
    QCOMPARE(taro.value(u"SEI_YOMI"_qs).toString(), u"やまだ"_qs);
    QCOMPARE(taro.value(u"MEI_YOMI"_qs).toString(), u"たろう"_qs);
    QCOMPARE(taro.value(u"HOGOSYA_ID"_qs), yamada.value(u"PARENT_ID"_qs));
    QCOMPARE(taro.value(u"YAKUIN_ID"_qs).toInt(), 1);
    QCOMPARE(taro.value(u"ZENREKI1"_qs).toString(), u"ひまわり幼稚園"_qs);
    // 入園年 20 and 入園月 4 give 2008-04-01: the year is 1988 + 20 and the day is always the 1st.
    QCOMPARE(taro.value(u"ZENREKI1_IN"_qs).toDate(), QDate(2008, 4, 1));
    QVERIFY(taro.value(u"ZENREKI1_OUT"_qs).isNull());   // month 0
    QVERIFY(taro.value(u"ZENREKI2"_qs).isNull());
    // A pupil is linked to the household its own row matched, even when that household was created
    // by a later row of the file.
    QCOMPARE(pupils.at(2).value(u"HOGOSYA_ID"_qs), noto.value(u"PARENT_ID"_qs));
}

// Every step must find, on the second run, each record the first run added, including a household
// without a telephone and one with a very long family name and number.
void TestMjkImport::secondImportAddsNothing()
{
    const QByteArray file = mjkFile({
        mjkPupil({{u"学級役員名"_qs, u"会計"_qs}}),
        mjkPupil({{u"名"_qs, u"次郎"_qs}, {u"年"_qs, u"27"_qs}, {u"電話番号"_qs, QString()},
                  {u"氏２"_qs, u"山田　トメ"_qs}}),
        mjkPupil({{u"姓"_qs, u"とても長い姓のある児童の家族"_qs}, {u"電話番号"_qs, u"03-0000-1111-2222-3333"_qs}}),
    });
    // Three households: 次郎 has no telephone and a different guardian (氏２), and the third row has
    // its own family name and number.
    QCOMPARE(inserted(run(file)), (QList<int>{1, 1, 1, 3, 3}));
    const QList<QVariantMap> before = rows(u"student_mst"_qs, u"STUDENT_ID"_qs);

    const MjkImportResult second = run(file);
    QCOMPARE(inserted(second), (QList<int>{0, 0, 0, 0, 0}));
    // MjkImportResult::inserted gives the same total as summing the step counts, here zero.
    QCOMPARE(second.inserted(), 0);
    // The pupil records compare equal field by field, so the second run did not change existing
    // pupils either.
    QCOMPARE(rows(u"student_mst"_qs, u"STUDENT_ID"_qs), before);
    QCOMPARE(count(u"parent_mst"_qs), 3);
}

// The choice of guardian: 氏２ wins over the father, the father over the mother, and a missing
// reading leaves HOGOSYA_YOMI empty without refusing the household.
void TestMjkImport::guardianChoice_data()
{
    QTest::addColumn<MjkValues>("changes");
    QTest::addColumn<QString>("hogosya");
    QTest::addColumn<QString>("yomi");
    QTest::addColumn<QString>("zokugara");

    // The default row has both parents, so the father is taken.
    QTest::newRow("father") << MjkValues{} << u"山田　一郎"_qs << u"やまだ　いちろう"_qs << u"父"_qs;
    QTest::newRow("氏２ before the father")
        << MjkValues{{u"氏２"_qs, u"佐藤　トメ"_qs}, {u"うじ２"_qs, u"さとう　とめ"_qs}} << u"佐藤　トメ"_qs
        << u"さとう　とめ"_qs << u"その他"_qs;
    QTest::newRow("氏２ without reading") << MjkValues{{u"氏２"_qs, u"佐藤　トメ"_qs}} << u"佐藤　トメ"_qs
                                          << QString() << u"その他"_qs;
    // Clearing the father's name and reading makes the mother the guardian with ZOKUGARA 母.
    QTest::newRow("mother only") << MjkValues{{u"名（父）"_qs, QString()}, {u"名（ちち）"_qs, QString()}}
                                 << u"山田　花子"_qs << u"やまだ　はなこ"_qs << u"母"_qs;
    QTest::newRow("father without reading") << MjkValues{{u"名（ちち）"_qs, QString()}} << u"山田　一郎"_qs
                                            << QString() << u"父"_qs;
}

void TestMjkImport::guardianChoice()
{
    QFETCH(MjkValues, changes);
    QFETCH(QString, hogosya);
    QFETCH(QString, yomi);
    QFETCH(QString, zokugara);

    run(mjkFile({mjkPupil(changes)}));
    // value(0) gives an empty map when no household was stored, so a missing record fails the
    // comparisons instead of crashing.
    const QVariantMap h = rows(u"parent_mst"_qs, u"PARENT_ID"_qs).value(0);
    QCOMPARE(h.value(u"HOGOSYA"_qs).toString(), hogosya);
    QCOMPARE(h.value(u"HOGOSYA_YOMI"_qs).toString(), yomi);
    QCOMPARE(h.value(u"ZOKUGARA"_qs).toString(), zokugara);
}

// How 生・年・月・日 become a birthday. A null expected date means the row is passed over with a note,
// not that the run stops.
void TestMjkImport::birthDates_data()
{
    QTest::addColumn<QString>("era");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QDate>("birthday");   // null: no pupil added

    // 昭和 64 is 1925 + 64 = 1989.
    QTest::newRow("昭 64-1-7") << u"昭"_qs << u"64"_qs << u"1"_qs << u"7"_qs << QDate(1989, 1, 7);
    // The era start is not checked: 平成 1-1-1 is taken as 1988 + 1 = 1989-01-01 even though that
    // day falls in 昭和.
    QTest::newRow("平 1-1-1, before 平成 began") << u"平"_qs << u"1"_qs << u"1"_qs << u"1"_qs << QDate(1989, 1, 1);
    // 令 1 is 2018 + 1 = 2019.
    QTest::newRow("令 1-5-1") << u"令"_qs << u"1"_qs << u"5"_qs << u"1"_qs << QDate(2019, 5, 1);
    QTest::newRow("令和 2-4-1 written out") << u"令和"_qs << u"2"_qs << u"4"_qs << u"1"_qs << QDate(2020, 4, 1);
    QTest::newRow("平 31-4-30") << u"平"_qs << u"31"_qs << u"4"_qs << u"30"_qs << QDate(2019, 4, 30);
    // Full-width digits are read as numbers: 平成 ２６ gives 2014-05-03.
    QTest::newRow("full-width numbers") << u"平"_qs << u"２６"_qs << u"５"_qs << u"３"_qs << QDate(2014, 5, 3);
    QTest::newRow("明: another era") << u"明"_qs << u"26"_qs << u"5"_qs << u"3"_qs << QDate();
    QTest::newRow("no era") << QString() << u"26"_qs << u"5"_qs << u"3"_qs << QDate();
    QTest::newRow("year 0") << u"平"_qs << u"0"_qs << u"5"_qs << u"3"_qs << QDate();
    // An impossible month or day skips the pupil here, whereas 2-30 in stopsAtNamedLineAndColumn
    // stops the whole run.
    QTest::newRow("month 13") << u"平"_qs << u"26"_qs << u"13"_qs << u"3"_qs << QDate();
    QTest::newRow("day 32") << u"平"_qs << u"26"_qs << u"1"_qs << u"32"_qs << QDate();
}

void TestMjkImport::birthDates()
{
    QFETCH(QString, era);
    QFETCH(QString, year);
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QDate, birthday);

    const MjkImportResult result =
        run(mjkFile({mjkPupil({{u"生"_qs, era}, {u"年"_qs, year}, {u"月"_qs, month}, {u"日"_qs, day}})}));
    const QList<QVariantMap> pupils = rows(u"student_mst"_qs, u"STUDENT_ID"_qs);
    if (birthday.isNull()) {
        QVERIFY(pupils.isEmpty());
        QCOMPARE(result.skippedRows, (QList<MjkImportNote>{{2, u"生・年・月・日"_qs}}));
    } else {
        QCOMPARE(pupils.size(), 1);
        QCOMPARE(pupils.at(0).value(u"BIRTHDAY"_qs).toDate(), birthday);
    }
}

// Pupils are added in NYUNEN order compared as text, so "1" < "10" < "9".
void TestMjkImport::pupilsInNyunenTextOrder()
{
    run(mjkFile({mjkPupil({{u"名"_qs, u"九"_qs}, {u"NYUNEN"_qs, u"9"_qs}}),
                 mjkPupil({{u"名"_qs, u"十"_qs}, {u"NYUNEN"_qs, u"10"_qs}}),
                 mjkPupil({{u"名"_qs, u"一"_qs}, {u"NYUNEN"_qs, u"1"_qs}})}));
    QStringList order;
    QList<int> years;
    for (const QVariantMap &p : rows(u"student_mst"_qs, u"STUDENT_ID"_qs)) {
        order << p.value(u"MEI"_qs).toString();
        years << p.value(u"NENDO"_qs).toInt();
    }
    QCOMPARE(order, (QStringList{u"一"_qs, u"十"_qs, u"九"_qs}));
    // NENDO still follows the number itself: 1988 + 1, 1988 + 10, 1988 + 9.
    QCOMPARE(years, (QList<int>{1989, 1998, 1997}));
}

// Found by its key, a record is neither changed nor added again, whatever else differs.
void TestMjkImport::existingRecordsLeftAlone()
{
    // A district with id 1 and another name; the file's district 1 must match it by id and leave
    // the name as it is.
    s().insert(u"tiku_mst"_qs, {{u"TIKU_ID"_qs, 1}, {u"TIKU"_qs, u"旧町名"_qs}});
    test::TestSchool school(s());
    // Same telephone as the default file row, so the file's 山田 household is found and not added.
    const int household =
        school.household({{u"HOGOSYA"_qs, u"既存　保護者"_qs}, {u"SEI"_qs, u"既存"_qs}, {u"TEL1"_qs, u"03-1234-5678"_qs}});
    // A pupil whose grade, class, readings and household 99 all differ from the file; one of the
    // two file rows must still match it and leave it unchanged.
    school.pupil({.household = 99, .grade = 6, .classCode = u"3"_qs, .seiYomi = u"x"_qs, .meiYomi = u"y"_qs,
                  .birthday = QDate(2014, 5, 3), .nendo = 2020});

    const MjkImportResult result = run(mjkFile({mjkPupil(), mjkPupil({{u"名"_qs, u"次郎"_qs}})}));
    // Worked counts: district 0 (id 1 exists), walking group 1, pta_mst 0 (the defaults name no
    // officer), households 0 (telephone match), and pupils 1 of 2.
    QCOMPARE(inserted(result), (QList<int>{0, 1, 0, 0, 1}));
    QCOMPARE(rows(u"tiku_mst"_qs, u"TIKU_ID"_qs).at(0).value(u"TIKU"_qs).toString(), u"旧町名"_qs);
    const QList<QVariantMap> pupils = rows(u"student_mst"_qs, u"STUDENT_ID"_qs);
    QCOMPARE(pupils.at(0).value(u"GAKUNEN"_qs).toInt(), 6);
    QCOMPARE(pupils.at(0).value(u"HOGOSYA_ID"_qs).toInt(), 99);
    QCOMPARE(pupils.at(1).value(u"HOGOSYA_ID"_qs).toInt(), household);
}

// Values go to the engine as bound parameters: a quote is part of the value
// and never of the SQL.
void TestMjkImport::valuesWithQuotesMatchAsTyped()
{
    // Stored beforehand so that the file's 会計' must match it exactly, quote included.
    s().insert(u"pta_mst"_qs, {{u"YAKUINMEI"_qs, u"会計'"_qs}}, u"YAKUIN_ID"_qs);
    const QByteArray file = mjkFile({
        mjkPupil({{u"学級役員名"_qs, u"会計'"_qs}, {u"登校班"_qs, u"2' OR '1"_qs}}),
        mjkPupil({{u"名"_qs, u"次'郎"_qs}, {u"学級役員名"_qs, u"x' OR 'a'='a"_qs},
                  {u"電話番号"_qs, u"03-1234-5678' --"_qs}}),
    });
    // Worked counts: one district; two groups, since "2' OR '1" differs from the default 1班; one
    // new officer name; two households, since the quoted number differs from 03-1234-5678; and two
    // pupils.
    QCOMPARE(inserted(run(file)), (QList<int>{1, 2, 1, 2, 2}));
    QCOMPARE(rows(u"toukou_mst"_qs, u"TOUKOU_ID"_qs).at(1).value(u"TOUKOU_HAN"_qs).toString(), u"2' OR '1"_qs);
    const QList<QVariantMap> pupils = rows(u"student_mst"_qs, u"STUDENT_ID"_qs);
    // The first pupil gets the pre-stored 会計' with id 1 and the second the new name with id 2, so
    // each text matched only itself.
    QCOMPARE(pupils.at(0).value(u"YAKUIN_ID"_qs).toInt(), 1);
    QCOMPARE(pupils.at(1).value(u"MEI"_qs).toString(), u"次'郎"_qs);
    QCOMPARE(pupils.at(1).value(u"YAKUIN_ID"_qs).toInt(), 2);
    QVERIFY(pupils.at(0).value(u"HOGOSYA_ID"_qs) != pupils.at(1).value(u"HOGOSYA_ID"_qs));
    // The quoted values are also found again on a second run.
    QCOMPARE(inserted(run(file)), (QList<int>{0, 0, 0, 0, 0}));
}

// A household row without a telephone number still gets its household: one
// per family name, guardian, postal code and address.
void TestMjkImport::householdsWithoutTelephone()
{
    const MjkValues noTel{{u"電話番号"_qs, QString()}, {u"電話番号登録名"_qs, QString()}};
    MjkValues sibling = noTel;
    sibling.insert(u"名"_qs, u"次郎"_qs);
    MjkValues neighbour = noTel;
    neighbour.insert(u"名"_qs, u"三郎"_qs);
    neighbour.insert(u"番地"_qs, u"神田神保町３－４"_qs);
    const QByteArray file = mjkFile({mjkPupil(noTel), mjkPupil(sibling), mjkPupil(neighbour)});

    // Worked counts: 太郎 and 次郎 share family name, guardian, postal code and address and so one
    // household; 三郎 differs in 番地 and gets a second; no telephone is stored, so both households
    // are new and the walking group is the file's single one.
    QCOMPARE(inserted(run(file)), (QList<int>{1, 1, 0, 2, 3}));
    const QList<QVariantMap> households = rows(u"parent_mst"_qs, u"PARENT_ID"_qs);
    QVERIFY(households.at(0).value(u"TEL1"_qs).isNull());
    // Full-width ３－４ is stored as 3-4, so matching and storage use the half-width form.
    QCOMPARE(households.at(1).value(u"ADDRESS"_qs).toString(), u"神田神保町3-4"_qs);
    QList<int> links;
    for (const QVariantMap &p : rows(u"student_mst"_qs, u"STUDENT_ID"_qs))
        links << p.value(u"HOGOSYA_ID"_qs).toInt();
    QCOMPARE(links, (QList<int>{households.at(0).value(u"PARENT_ID"_qs).toInt(),
                                households.at(0).value(u"PARENT_ID"_qs).toInt(),
                                households.at(1).value(u"PARENT_ID"_qs).toInt()}));
    QCOMPARE(inserted(run(file)), (QList<int>{0, 0, 0, 0, 0}));
}

// Each row gives bad values for the third data row, an optional header and the expected start of
// the message. pupilsKept shows which step stopped: a pupil-step error keeps the two pupils before
// it, while an error in an earlier step stops before any pupil is written.
void TestMjkImport::stopsAtNamedLineAndColumn_data()
{
    QTest::addColumn<MjkValues>("bad");         // the third data line (line 4 of the file)
    QTest::addColumn<QStringList>("header");   // empty: the full header
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("pupilsKept");

    // Empty means stopsAtNamedLineAndColumn substitutes test::mjkHeader().
    const QStringList full;
    QTest::newRow("学 not a number") << MjkValues{{u"学"_qs, u"1年"_qs}} << full
                                     << u"4 行目の列「学」の値「1年」は整数ではありません。"_qs << 2;
    QTest::newRow("empty 年") << MjkValues{{u"年"_qs, QString()}} << full
                              << u"4 行目の列「年」が空欄です。整数を入れてください。"_qs << 2;
    // The message gives the accepted range 0〜65535, so 70000 is refused rather than cut.
    QTest::newRow("月 out of range") << MjkValues{{u"月"_qs, u"70000"_qs}} << full
                                     << u"4 行目の列「月」の値「70000」は範囲（0〜65535）の外です。"_qs << 2;
    // The era defaults to 平, hence 平成11年 in the message; a date that does not exist stops the run,
    // unlike month 13 or day 32 in birthDates.
    QTest::newRow("30 February") << MjkValues{{u"年"_qs, u"11"_qs}, {u"月"_qs, u"2"_qs}, {u"日"_qs, u"30"_qs}}
                                 << full
                                 << u"4 行目の生年月日（列「生」「年」「月」「日」：平成11年2月30日）は存在しない日付です。"_qs
                                 << 2;
    QTest::newRow("性別 neither") << MjkValues{{u"性別"_qs, u"不明"_qs}} << full
                                  << u"4 行目の列「性別」の値「不明」は「男」「女」のどちらでもないため、"
                                     u"児童生徒を登録できません。"_qs
                                  << 2;
    QTest::newRow("no reading") << MjkValues{{u"めい"_qs, QString()}} << full
                                << u"4 行目の列「めい」が空欄のため、児童生徒を登録できません。"_qs << 2;
    // The district step runs first, so the run stops before any household or pupil exists.
    QTest::newRow("district number") << MjkValues{{u"地区№"_qs, u"1 OR 1=1"_qs}} << full
                                     << u"4 行目の列「地区№」の値「1 OR 1=1」は整数ではありません。"_qs << 0;
    // Without 氏２, father or mother the household step stops, which is before the pupil step, so no
    // pupil is kept.
    QTest::newRow("no guardian") << MjkValues{{u"名（父）"_qs, QString()}, {u"名（母）"_qs, QString()}} << full
                                 << u"4 行目に保護者の氏名がありません（列「氏２」「名（父）」「名（母）」の"
                                    u"どれにも値がありません）。保護者を登録できません。"_qs
                                 << 0;
    QStringList withoutMother = test::mjkHeader();
    withoutMother.removeAll(u"名（母）"_qs);
    QTest::newRow("column read without a gate")
        << MjkValues{} << withoutMother << u"2 行目を取り込むのに必要な列「名（母）」がファイルにありません。"_qs
        << 0;
}

// The run stops at the bad row; what came before it stays written.
void TestMjkImport::stopsAtNamedLineAndColumn()
{
    QFETCH(MjkValues, bad);
    QFETCH(QStringList, header);
    QFETCH(QString, message);
    QFETCH(int, pupilsKept);

    // The third row gets its own name and number so that it forms a second household next to the
    // shared 03-1234-5678.
    MjkValues third = mjkPupil(bad);
    third.insert(u"名"_qs, u"三郎"_qs);
    third.insert(u"電話番号"_qs, u"03-3333-3333"_qs);
    const QByteArray file = mjkFile({mjkPupil(), mjkPupil({{u"名"_qs, u"次郎"_qs}}), third, 
                                     mjkPupil({{u"名"_qs, u"四郎"_qs}})},
                                    header.isEmpty() ? test::mjkHeader() : header);
    try {
        run(file);
        QFAIL("the import should stop");
    } catch (const Error &e) {
        // The message starts with the line and column, and the check also requires the closing
        // sentence that the import was stopped.
        QVERIFY2(e.message().startsWith(message), qPrintable(e.message()));
        QVERIFY2(e.message().contains(u"取り込みを中止しました。"_qs), qPrintable(e.message()));
    }
    QCOMPARE(count(u"student_mst"_qs), pupilsKept);
    // When the pupil step failed, the household step had finished, so both households are present.
    if (pupilsKept > 0)
        QCOMPARE(count(u"parent_mst"_qs), 2);
}

// A record the engine refuses (here: a district another user added while the
// import ran) stops the run; the districts added before it in the same
// transaction stay, on the server too, where the failed statement ends it.
void TestMjkImport::engineErrorKeepsTheRowsBefore()
{
    MjkImportTable table;
    readMjkBytes(mjkFile({mjkPupil({{u"地区№"_qs, u"1"_qs}}), mjkPupil({{u"地区№"_qs, u"2"_qs}}),
                          mjkPupil({{u"地区№"_qs, u"3"_qs}, {u"地区"_qs, u"新町"_qs}})}),
                 table);
    MjkImport import(s(), table);
    MjkImportProgress progress;
    // The hook runs when the district step starts, after the file was read, so district 3 already
    // exists when the import tries to add it.
    progress.stepStarted = [this](MjkStep step, const MjkStepRows &) {
        if (step == MjkStep::Districts)
            s().insert(u"tiku_mst"_qs, {{u"TIKU_ID"_qs, 3}, {u"TIKU"_qs, u"先に登録"_qs}});
    };
    import.setProgress(progress);
    try {
        import.run();
        QFAIL("the import should stop");
    } catch (const Error &e) {
        QVERIFY2(e.message().startsWith(u"4 行目を登録できません。"_qs), qPrintable(e.message()));
        QVERIFY2(e.message().contains(u"（地区 2件）はそのまま残っています。"_qs), qPrintable(e.message()));
    }
    QStringList names;
    for (const QVariantMap &d : rows(u"tiku_mst"_qs, u"TIKU_ID"_qs))
        names << d.value(u"TIKU"_qs).toString();
    // Both rows kept their default name 本町 and the competing record keeps its own name; 新町 was
    // never stored.
    QCOMPARE(names, (QStringList{u"本町"_qs, u"本町"_qs, u"先に登録"_qs}));
    // The ids from the file and the competing one end at 3, so the next id is 4.
    QCOMPARE(s().nextAutoIncrement(u"tiku_mst"_qs, u"TIKU_ID"_qs), 4);
}

// The engine refuses one household (a check of its own, here a trigger) in
// the middle of the step: the run names that row, keeps the household before
// it, and notes nothing of the rows after it, which it never stored. The
// server gets the step's households in one statement, so this is the record
// it must find again.
void TestMjkImport::refusedHouseholdIsNamedAndLaterRowsLeaveNoNotes()
{
    // PostgreSQL needs a trigger function in plpgsql and sees the column as lower-case tel1;
    // SQLite raises inside the trigger body with RAISE(ABORT).
    if (s().engine() == EngineType::Server) {
        s().exec(u"CREATE FUNCTION refuse_household() RETURNS trigger AS $$ BEGIN "
                 u"IF NEW.tel1 = '03-3333-3333' THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ "
                 u"LANGUAGE plpgsql"_qs);
        s().exec(u"CREATE TRIGGER refuse_household BEFORE INSERT ON parent_mst FOR EACH ROW "
                 u"EXECUTE FUNCTION refuse_household()"_qs);
    } else {
        s().exec(u"CREATE TRIGGER refuse_household BEFORE INSERT ON parent_mst WHEN NEW.TEL1 = '03-3333-3333' "
                 u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    }
    MjkImportTable table;
    QCOMPARE(readMjkBytes(mjkFile({mjkPupil(),
                                   mjkPupil({{u"名"_qs, u"次郎"_qs}, {u"電話番号"_qs, u"03-3333-3333"_qs}}),
                                   mjkPupil({{u"名"_qs, u"三郎"_qs}, {u"電話番号"_qs, u"03-4444-4444"_qs},
                                             {u"番地"_qs, QString(20, u'東')}}),
                                   mjkPupil({{u"姓"_qs, QString()}, {u"名"_qs, u"四郎"_qs}})}),
                          table),
             MjkImportCheck::Ready);
    MjkImport import(s(), table);
    try {
        import.run();
        QFAIL("the import should stop");
    } catch (const Error &e) {
        QVERIFY2(e.message().startsWith(u"3 行目を登録できません。"_qs), qPrintable(e.message()));
    }
    QCOMPARE(count(u"parent_mst"_qs), 1);
    QCOMPARE(count(u"student_mst"_qs), 0);
    // The result stays readable after run throws, and it shows the household step as the last one
    // with its single insert.
    QCOMPARE(import.result().steps.last().step, MjkStep::Households);
    QCOMPARE(import.result().steps.last().inserted, 1);
    // Notes of rows after the refused one would name values that were never stored, so both lists
    // must be empty.
    QCOMPARE(import.result().cutValues, QList<MjkImportNote>{});
    QCOMPARE(import.result().skippedRows, QList<MjkImportNote>{});
}

// A dry run reports the same counts as a real run but leaves every table empty, and it stops on
// the same errors.
void TestMjkImport::dryRunWritesNothing()
{
    const QByteArray file = mjkFile({mjkPupil({{u"学級役員名"_qs, u"会計"_qs}}), mjkPupil({{u"名"_qs, u"次郎"_qs}}),
                                     mjkPupil({{u"姓"_qs, u"能登"_qs}, {u"電話番号"_qs, u"03-9876-5432"_qs}})});
    const MjkImportResult dry = run(file, true);
    QVERIFY(dry.dryRun);
    QCOMPARE(inserted(dry), (QList<int>{1, 1, 1, 2, 3}));
    for (const QString &table : {u"tiku_mst"_qs, u"toukou_mst"_qs, u"pta_mst"_qs, u"parent_mst"_qs, u"student_mst"_qs})
        QCOMPARE(count(table), 0);
    // The real run afterwards inserts exactly what the dry run predicted, so the dry run left
    // nothing for it to match.
    QCOMPARE(inserted(run(file)), inserted(dry));

    // A dry run meets the same errors as the real one, and writes nothing either.
    const QByteArray bad = mjkFile({mjkPupil({{u"名"_qs, u"五郎"_qs}}), mjkPupil({{u"名"_qs, u"六郎"_qs}, {u"学"_qs, u"x"_qs}})});
    // 学 "x" stops the dry run, and the three pupils from the real run above are untouched.
    QVERIFY_THROWS_EXCEPTION(Error, run(bad, true));
    QCOMPARE(count(u"student_mst"_qs), 3);
}

// A header lacking most columns makes every step report ran false and insert nothing, rather than
// stopping the run.
void TestMjkImport::stepsWithoutTheirColumnsArePassedOver()
{
    const QStringList required{u"姓"_qs, u"せい"_qs, u"名"_qs, u"めい"_qs, u"NYUNEN"_qs, u"学"_qs, u"組"_qs, u"地区"_qs};
    const MjkImportResult result = run(mjkFile({mjkPupil()}, required));
    QCOMPARE(result.steps.size(), 5);
    for (const MjkStepResult &step : result.steps) {
        QVERIFY(!step.ran);
        QCOMPARE(step.inserted, 0);
    }
}

// A file with only part of the walking-group columns skips that step, and the
// households are stored without a walking group instead of stopping the run.
void TestMjkImport::householdsWithoutWalkingGroupColumns_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("登校班") << u"登校班"_qs;
    QTest::newRow("登校地区コード") << u"登校地区コード"_qs;
}

void TestMjkImport::householdsWithoutWalkingGroupColumns()
{
    QFETCH(QString, missing);
    QStringList header = test::mjkHeader();
    header.removeAll(missing);
    const MjkImportResult result = run(mjkFile({mjkPupil()}, header));
    // Step index 1 is the walking-group step; without all of its columns it is passed over.
    QVERIFY(!result.steps.at(1).ran);
    QCOMPARE(count(u"toukou_mst"_qs), 0);
    QCOMPARE(count(u"parent_mst"_qs), 1);
    QCOMPARE(count(u"student_mst"_qs), 1);
    // Households are still stored, but with a null walking group.
    QVERIFY(s().scalar(u"SELECT TOUKOU_ID FROM parent_mst"_qs).isNull());
}


// Rows for notes about values cut to fit their field and rows passed over, each as (line, column),
// with the number of pupils stored.
void TestMjkImport::namesWhatItDidNotStore_data()
{
    QTest::addColumn<QList<MjkValues>>("file");
    QTest::addColumn<QList<MjkImportNote>>("cut");
    QTest::addColumn<QList<MjkImportNote>>("skipped");
    QTest::addColumn<int>("pupils");

    const QString longAddress = QString(20, u'東');   // 40 bytes for a field of 30
    QTest::newRow("番地 longer than its field")
        << QList<MjkValues>{mjkPupil(), mjkPupil({{u"名"_qs, u"次郎"_qs}, {u"電話番号"_qs, u"0311112222"_qs},
                                                  {u"番地"_qs, longAddress}})}
        << QList<MjkImportNote>{{3, u"番地"_qs}} << QList<MjkImportNote>{} << 2;
    // 11 × 太 is 22 bytes in CP932 and アパート等 has 31 one-byte characters against 30; the household's
    // cut comes before the pupil's, so the list follows step order.
    QTest::newRow("名 longer than its field, in a household without telephone")
        << QList<MjkValues>{mjkPupil({{u"名"_qs, QString(11, u'太')}, {u"電話番号"_qs, QString()},
                                      {u"アパート等"_qs, QString(31, u'a')}})}
        << QList<MjkImportNote>{{2, u"アパート等"_qs}, {2, u"名"_qs}} << QList<MjkImportNote>{} << 1;
    QTest::newRow("row without 姓")
        << QList<MjkValues>{mjkPupil(), mjkPupil({{u"姓"_qs, QString()}, {u"名"_qs, u"次郎"_qs}})}
        << QList<MjkImportNote>{} << QList<MjkImportNote>{{3, u"姓"_qs}} << 1;
    // Two skipped rows, for two different reasons, noted in line order 2 then 3; only the third
    // row's pupil is stored.
    QTest::newRow("no 姓 and no birth date, by line")
        << QList<MjkValues>{mjkPupil({{u"名"_qs, u"次郎"_qs}, {u"日"_qs, u"32"_qs}, {u"NYUNEN"_qs, u"25"_qs}}),
                            mjkPupil({{u"姓"_qs, QString()}, {u"NYUNEN"_qs, u"30"_qs}}), mjkPupil()}
        << QList<MjkImportNote>{}
        << QList<MjkImportNote>{{2, u"生・年・月・日"_qs}, {3, u"姓"_qs}} << 1;
}

void TestMjkImport::namesWhatItDidNotStore()
{
    QFETCH(QList<MjkValues>, file);
    QFETCH(QList<MjkImportNote>, cut);
    QFETCH(QList<MjkImportNote>, skipped);
    QFETCH(int, pupils);

    const MjkImportResult result = run(mjkFile(file));
    QCOMPARE(result.cutValues, cut);
    QCOMPARE(result.skippedRows, skipped);
    QCOMPARE(count(u"student_mst"_qs), pupils);
    // Cut, not refused: each value is stored as far as its field holds it.
    for (const QVariantMap &h : rows(u"parent_mst"_qs, u"PARENT_ID"_qs)) {
        // The field limits are in CP932 bytes, so the length is measured with cp932Length and not
        // in characters.
        QVERIFY(text::cp932Length(h.value(u"ADDRESS"_qs).toString()) <= 30);
        QVERIFY(text::cp932Length(h.value(u"ADDRESS2"_qs).toString()) <= 30);
    }
    if (!cut.isEmpty() && cut.first().column == u"番地"_qs)
        QCOMPARE(rows(u"parent_mst"_qs, u"PARENT_ID"_qs).last().value(u"ADDRESS"_qs).toString(), QString(15, u'東'));
    // Each note must also appear in the text built for the user, in the form "N 行目「column」".
    for (const MjkImportNote &note : cut + skipped)
        QVERIFY(importNoteLines(result).join(u'\n').contains(u"%1 行目「%2」"_qs.arg(QString::number(note.line), note.column)));
}

void TestMjkImport::longNoteListsAreShortened()
{
    QList<MjkImportNote> notes;
    for (int line = 2; line < 27; ++line)
        notes.append({line, u"番地"_qs});
    const QString list = importNoteList(notes);
    QVERIFY(list.startsWith(u"2 行目「番地」、3 行目「番地」"_qs));
    QVERIFY(list.contains(u"21 行目「番地」"_qs));
    QVERIFY(!list.contains(u"22 行目"_qs));
    QVERIFY2(list.endsWith(u"、ほか 5 件"_qs), qPrintable(list));
}

void TestMjkImport::utf8FileIsRefused_data()
{
    QTest::addColumn<QByteArray>("prefix");
    QTest::newRow("UTF-8") << QByteArray();
    // With or without a byte order mark, the text must be recognised as UTF-8.
    QTest::newRow("UTF-8 with a byte order mark") << QByteArray("\xEF\xBB\xBF");
}

void TestMjkImport::utf8FileIsRefused()
{
    QFETCH(QByteArray, prefix);
    // Builds the usual CP932 file, decodes it and encodes the same text as UTF-8, so only the
    // encoding differs.
    const QByteArray utf8 = prefix + text::decodeCp932(mjkFile({mjkPupil()})).toUtf8();
    MjkImportTable table;
    try {
        // A UTF-8 file makes readMjkBytes throw rather than return a check value, and the table
        // stays empty.
        readMjkBytes(utf8, table);
        QFAIL("a UTF-8 file should be refused");
    } catch (const Error &e) {
        QVERIFY2(e.message().startsWith(u"ファイルがShift_JISではありません（UTF-8 のようです）。"_qs),
                 qPrintable(e.message()));
    }
    QCOMPARE(table.rowCount(), 0);
    QCOMPARE(count(u"student_mst"_qs), 0);
}

void TestMjkImport::failedCommitClaimsNothing()
{
    // A check the database makes only at commit refuses every pupil.
    if (s().engine() == EngineType::Server) {
        // A deferred constraint trigger fires only at commit, after every step has already
        // inserted its rows.
        s().exec(u"CREATE FUNCTION refuse_at_commit() RETURNS trigger AS $$ BEGIN "
                 u"RAISE EXCEPTION 'refused at commit'; END $$ LANGUAGE plpgsql"_qs);
        s().exec(u"CREATE CONSTRAINT TRIGGER refuse_pupils AFTER INSERT ON student_mst "
                 u"DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION refuse_at_commit()"_qs);
    } else {
        s().exec(u"PRAGMA foreign_keys = ON"_qs);
        s().exec(u"CREATE TABLE guard_parent (id INTEGER PRIMARY KEY)"_qs);
        s().exec(u"CREATE TABLE guard_child (parent INTEGER REFERENCES guard_parent (id) "
                 u"DEFERRABLE INITIALLY DEFERRED)"_qs);
        // Each pupil adds a child row pointing at parent -1, which does not exist; the deferred
        // key reports this at commit.
        s().exec(u"CREATE TRIGGER refuse_pupils AFTER INSERT ON student_mst "
                 u"BEGIN INSERT INTO guard_child VALUES (-1); END"_qs);
    }
    MjkImportTable table;
    QCOMPARE(readMjkBytes(mjkFile({mjkPupil(), mjkPupil({{u"名"_qs, u"次郎"_qs}})}), table), MjkImportCheck::Ready);
    MjkImport import(s(), table);
    try {
        import.run();
        QFAIL("the import should report the failed commit");
    } catch (const Error &e) {
        // The message must state that nothing was registered, since the rollback undid every step.
        QVERIFY2(e.message().contains(u"登録したデータはありません。"_qs), qPrintable(e.message()));
    }
    // The counts are cleared as well, so the result does not report records that the failed commit
    // discarded.
    QCOMPARE(import.result().inserted(), 0);
    QCOMPARE(count(u"parent_mst"_qs), 0);
    QCOMPARE(count(u"student_mst"_qs), 0);
}

// Builds main with a QCoreApplication, so the tests run without a GUI.
QTEST_GUILESS_MAIN(TestMjkImport)
#include "tst_mjk_import.moc"
