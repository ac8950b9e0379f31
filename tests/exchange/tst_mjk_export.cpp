// The MJK-format export on both engines: the header, the 31 values of a
// pupil, who is written, CP932 with CR LF, quoting and the refusals.
#include "EmptyRegister.h"
#include "TestSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/export/MjkExport.h"
#include "text/Cp932.h"

#include <QFile>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::exchange;

namespace {
// A fixed day, so moves on, before and after it give the same result on any run.
const QDate Today(2026, 6, 1);
}

// Each slot gets a fresh register holding one district, 本町 with TIKU_ID 1, which households point
// to by default.
class TestMjkExport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    DataSession &s() { return *m_session; }
    // The same file name that mjkExportTarget places on the desktop or in the home folder.
    QString path() const { return m_dir.filePath(u"児童生徒data.csv"_qs); }

    // Builds a household from defaults; changes overwrite keys by name, so passing a null QVariant
    // for MOTHER clears the mother. Returns the household id.
    int household(const QVariantMap &changes = {})
    {
        QVariantMap h{{u"HOGOSYA"_qs, u"山田　一郎"_qs}, {u"MOTHER"_qs, u"花子"_qs}, {u"ZIPCODE"_qs, u"1010051"_qs},
                      {u"ADDRESS"_qs, u"1-2"_qs}, {u"TEL1"_qs, u"03-1234-5678"_qs}, {u"TEL2"_qs, u"090-1111-2222"_qs},
                      {u"TIKU_ID"_qs, 1}};
        h.insert(changes);
        return test::TestSchool(s()).household(h);
    }

    // Defaults to grade 2, number 3, born 2018-07-09, second child; more carries raw column
    // changes such as BIRTHDAY or SEX.
    int pupil(int householdId, const QVariantMap &changes = {})
    {
        return test::TestSchool(s()).pupil(
            {.household = householdId, .grade = 2, .bangou = 3, .birthday = QDate(2018, 7, 9), .brotherOrder = 2, .more = changes});
    }

    // The data lines of the written file, decoded.
    QStringList exported(ExportGrades grades = ExportGrades::All, int topGrade = 6)
    {
        exportMjkFile(s(), {grades, topGrade, Today}, path());
        QFile f(path());
        // A missing file gives an empty list, so size checks fail instead of crashing.
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = text::decodeCp932(f.readAll()).split(u"\r\n"_qs);
        lines.removeFirst();   // the header
        lines.removeLast();    // after the final CR LF
        return lines;
    }

private Q_SLOTS:
    void init()
    {
        QString error;
        QVERIFY2(test::openEmptyRegister(m_session, m_dir, error), qPrintable(error));
        // The district must exist so that TIKU_ID 1 is written out as 本町 in column 19.
        try {
            s().insert(u"tiku_mst"_qs, {{u"TIKU_ID"_qs, 1}, {u"TIKU"_qs, u"本町"_qs}});
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup()
    {
        m_session.reset();
    }

    void headerAndValues();
    void values_data();
    void values();
    void whoIsWritten_data();
    void whoIsWritten();
    void valuesThatWouldShiftAreQuoted();
    void characterWithoutCp932StopsAtThePupil();
    void refusesAFileItCannotCreate();
    void goesToTheDesktopOrElseHome_data();
    void goesToTheDesktopOrElseHome();
};

// A 5000-byte stale file is written first, so the exact byte comparison below proves it was
// replaced and not appended to or partly overwritten.
void TestMjkExport::headerAndValues()
{
    QFile old(path());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(5000, 'x'));
    old.close();

    const int h = household();
    const int id = pupil(h);
    // The returned count is the number of pupils written.
    QCOMPARE(exportMjkFile(s(), {ExportGrades::All, 6, Today}, path()), 1);

    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QByteArray header = text::encodeCp932(
        u"登録番号,姓,せい,名,めい,NYUNEN,生,年,月,日,学,組,出席番号,SEX,氏２,保護者１,保護者２,地区№,地区,班№,"
        u"郵便番号,字,番地,アパート等,電話番号,連絡先,保護者コード,扶助,備№,特殊,児童コード"_qs);
    const QString line = QStringLiteral("%1,山田,やまだ,太郎,たろう,37,平,30,7,9,2,1,3,1,,山田　一郎,山田　花子,1,本町,,"
                                        "101-0051,東京都千代田区神田神保町,1-2,,03-1234-5678,090-1111-2222,%2,,,,%3")
                             .arg(id)
                             .arg(h)
                             .arg(QString::number(h) + u'2');
    // The file replaced the old one: header and one line, CP932, CR LF after each.
    QCOMPARE(text::decodeCp932(bytes).split(u"\r\n"_qs).value(1), line);
    QCOMPARE(bytes, header + "\r\n" + text::encodeCp932(line) + "\r\n");
}

void TestMjkExport::values_data()
{
    QTest::addColumn<QVariantMap>("pupilChanges");
    QTest::addColumn<QVariantMap>("householdChanges");
    QTest::addColumn<QList<int>>("columns");   // 1-based
    QTest::addColumn<QStringList>("expected");

    // Columns 7 to 10 hold the era letter, era year, month and day: 1989-01-07 is still 昭 64, the
    // next day is 平 1, and 2019-05-01 is 令 1.
    const QList<int> birth{7, 8, 9, 10};
    QTest::newRow("1989-01-07: 昭和 64") << QVariantMap{{u"BIRTHDAY"_qs, QDate(1989, 1, 7)}} << QVariantMap{} << birth
                                        << QStringList{u"昭"_qs, u"64"_qs, u"1"_qs, u"7"_qs};
    QTest::newRow("1989-01-08: 平成 1") << QVariantMap{{u"BIRTHDAY"_qs, QDate(1989, 1, 8)}} << QVariantMap{} << birth
                                       << QStringList{u"平"_qs, u"1"_qs, u"1"_qs, u"8"_qs};
    QTest::newRow("2019-05-01: 令和 1") << QVariantMap{{u"BIRTHDAY"_qs, QDate(2019, 5, 1)}} << QVariantMap{} << birth
                                       << QStringList{u"令"_qs, u"1"_qs, u"5"_qs, u"1"_qs};
    // Column 14 is 2 for a girl, and column 6 is NENDO less 1988, so 2008 gives 20.
    QTest::newRow("girl, NENDO 2008") << QVariantMap{{u"SEX"_qs, false}, {u"NENDO"_qs, 2008}} << QVariantMap{}
                                      << QList<int>{14, 6} << QStringList{u"2"_qs, u"20"_qs};
    QTest::newRow("no mother") << QVariantMap{} << QVariantMap{{u"MOTHER"_qs, QVariant()}} << QList<int>{16, 17}
                               << QStringList{u"山田　一郎"_qs, QString()};
    // Under four characters the postal code is written as given and 字 stays empty. From four
    // characters a hyphen follows the third, so 1234 gives 123-4.
    QTest::newRow("short postal code") << QVariantMap{} << QVariantMap{{u"ZIPCODE"_qs, u"123"_qs}}
                                       << QList<int>{21, 22} << QStringList{u"123"_qs, QString()};
    QTest::newRow("four characters") << QVariantMap{} << QVariantMap{{u"ZIPCODE"_qs, u"1234"_qs}} << QList<int>{21}
                                     << QStringList{u"123-4"_qs};
    // Without a brother order the last column is the household id alone.
    QTest::newRow("no brother order") << QVariantMap{{u"BROTHER_ORDER"_qs, QVariant()}} << QVariantMap{}
                                      << QList<int>{31} << QStringList{u"%H"_qs};
    // A pupil pointing at household 999, which does not exist, gets empty household columns.
    // Columns 27 and 31 still come from the pupil: 999, and 999 followed by 2.
    QTest::newRow("household missing") << QVariantMap{{u"HOGOSYA_ID"_qs, 999}} << QVariantMap{}
                                       << QList<int>{16, 17, 18, 19, 21, 22, 23, 24, 25, 26, 27, 31}
                                       << QStringList{QString(), QString(), QString(), QString(), QString(), QString(),
                                                      QString(), QString(), QString(), QString(), u"999"_qs, u"9992"_qs};
}

void TestMjkExport::values()
{
    QFETCH(QVariantMap, pupilChanges);
    QFETCH(QVariantMap, householdChanges);
    QFETCH(QList<int>, columns);
    QFETCH(QStringList, expected);

    const int h = household(householdChanges);
    pupil(h, pupilChanges);
    const QStringList lines = exported();
    QCOMPARE(lines.size(), 1);
    // Splitting on commas is enough here because none of these values holds one; every line must
    // still give 31 values.
    const QStringList values = lines.first().split(u',');
    QCOMPARE(values.size(), 31);
    QStringList actual;
    for (int c : columns)
        actual << values.at(c - 1);
    // expected is a local copy from QFETCH, so the %H placeholders can be filled with this
    // household's id.
    for (QString &e : expected)
        e.replace(u"%H"_qs, QString::number(h));
    QCOMPARE(actual, expected);
}

void TestMjkExport::whoIsWritten_data()
{
    QTest::addColumn<int>("grades");   // ExportGrades
    QTest::addColumn<int>("topGrade");
    QTest::addColumn<QStringList>("names");

    // Pupils go out by grade, class and number. Yesterday's leaver and tomorrow's arrival are left
    // out, while today's leaver and today's arrival (二年一組1) are written.
    QTest::newRow("all grades of 1..6, class order, today's pupils")
        << int(ExportGrades::All) << 6 << QStringList{u"一年"_qs, u"二年一組1"_qs, u"二年一組2"_qs, u"今日転出"_qs,
                                                     u"二年二組"_qs, u"六年"_qs};
    QTest::newRow("only the sixth grade") << int(ExportGrades::TopGradeOnly) << 6 << QStringList{u"六年"_qs};
    QTest::newRow("junior high: all of 1..3")
        << int(ExportGrades::All) << 3
        << QStringList{u"一年"_qs, u"二年一組1"_qs, u"二年一組2"_qs, u"今日転出"_qs, u"二年二組"_qs};
    // No pupil is in grade 3, so only the top grade of 3 writes nothing.
    QTest::newRow("junior high: the third grade") << int(ExportGrades::TopGradeOnly) << 3 << QStringList{};
}

void TestMjkExport::whoIsWritten()
{
    QFETCH(int, grades);
    QFETCH(int, topGrade);
    QFETCH(QStringList, names);

    const int h = household();
    auto add = [&](const QString &mei, int grade, const QString &classCode, int bangou, const QVariant &in = {},
                   const QVariant &out = {}) {
        pupil(h, {{u"MEI"_qs, mei}, {u"GAKUNEN"_qs, grade}, {u"CLASS"_qs, classCode}, {u"BANGOU"_qs, bangou},
                  {u"MOVEIN_DATE"_qs, in}, {u"MOVEOUT_DATE"_qs, out}});
    };
    add(u"六年"_qs, 6, u"1"_qs, 1);
    add(u"二年二組"_qs, 2, u"2"_qs, 1);
    add(u"今日転出"_qs, 2, u"1"_qs, 3, {}, Today);
    add(u"二年一組2"_qs, 2, u"1"_qs, 2);
    add(u"昨日転出"_qs, 2, u"1"_qs, 4, {}, Today.addDays(-1));
    add(u"明日転入"_qs, 2, u"1"_qs, 5, Today.addDays(1));
    add(u"二年一組1"_qs, 2, u"1"_qs, 1, Today);
    add(u"一年"_qs, 1, u"1"_qs, 9);

    QStringList written;
    for (const QString &line : exported(ExportGrades(grades), topGrade))
        written << line.split(u',').at(3);
    QCOMPARE(written, names);
}

// Commas, quotes and line breaks no longer shift the columns: the reader
// gets the 31 values back.
void TestMjkExport::valuesThatWouldShiftAreQuoted()
{
    // The address has a comma, the guardian's name has quotes and TEL2 has a line break; reading
    // the file back gives 31 columns, the comma and quotes unchanged, and the line break removed,
    // leaving 0901111.
    const int h = household({{u"ADDRESS2"_qs, u"コーポ能勢,203号"_qs}, {u"HOGOSYA"_qs, u"山田\"一郎\""_qs},
                             {u"TEL2"_qs, u"090\r\n1111"_qs}});
    pupil(h);
    exportMjkFile(s(), {ExportGrades::All, 6, Today}, path());

    MjkImportTable table;
    QCOMPARE(readMjkFile(path(), table), MjkImportCheck::Ready);
    QCOMPARE(table.columnCount(), 31);
    QCOMPARE(table.rowCount(), 1);
    QCOMPARE(table.value(0, u"アパート等"), u"コーポ能勢,203号"_qs);
    QCOMPARE(table.value(0, u"保護者１"), u"山田\"一郎\""_qs);
    QCOMPARE(table.value(0, u"連絡先"), u"0901111"_qs);
    QCOMPARE(table.value(0, u"保護者コード"), QString::number(h));
}

// 𠮷 (U+20BB7) has no CP932 code. The message names the pupil as family and given name with grade,
// class and number, then the column 名. The first pupil was already done, yet the previous file is
// untouched.
void TestMjkExport::characterWithoutCp932StopsAtThePupil()
{
    const int h = household();
    pupil(h, {{u"BANGOU"_qs, 1}});
    pupil(h, {{u"BANGOU"_qs, 2}, {u"MEI"_qs, u"𠮷郎"_qs}});
    pupil(h, {{u"BANGOU"_qs, 3}, {u"MEI"_qs, u"三郎"_qs}});
    {
        QFile previous(path());
        QVERIFY(previous.open(QIODevice::WriteOnly));
        previous.write("previous export\r\n");
    }
    try {
        exportMjkFile(s(), {ExportGrades::All, 6, Today}, path());
        QFAIL("the export should stop");
    } catch (const Error &e) {
        QVERIFY2(e.message().startsWith(u"児童生徒「山田 𠮷郎（2年1組 2番）」の「名」："_qs), qPrintable(e.message()));
        QVERIFY(e.message().contains(u"U+20BB7"_qs));
    }
    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("previous export\r\n"));   // written whole or not at all
}

void TestMjkExport::refusesAFileItCannotCreate()
{
    pupil(household());
    const QString missing = m_dir.filePath(u"no-such-folder/児童生徒data.csv"_qs);
    // A missing folder throws, and no file is left behind at that path.
    QVERIFY_THROWS_EXCEPTION(Error, exportMjkFile(s(), {ExportGrades::All, 6, Today}, missing));
    QVERIFY(!QFile::exists(missing));
}

void TestMjkExport::goesToTheDesktopOrElseHome_data()
{
    QTest::addColumn<bool>("desktopFolder");
    QTest::addColumn<QByteArray>("userDirs");   // the desktop entry of user-dirs.dirs, if any
    QTest::addColumn<QString>("folder");        // under the home folder
    QTest::addColumn<bool>("onDesktop");
    QTest::newRow("desktop folder") << true << QByteArray() << u"Desktop"_qs << true;
    // The Desktop folder is used only when it exists: with no folder, or with user-dirs.dirs
    // naming the home folder itself or a folder that was never made, the file goes straight into
    // the home folder.
    QTest::newRow("no desktop folder") << false << QByteArray() << QString() << false;
    QTest::newRow("desktop named the home folder") << true << QByteArray("XDG_DESKTOP_DIR=\"$HOME/\"\n")
                                                    << QString() << false;
    QTest::newRow("desktop of another name") << false << QByteArray("XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n")
                                              << QString() << false;
}

void TestMjkExport::goesToTheDesktopOrElseHome()
{
    QFETCH(bool, desktopFolder);
    QFETCH(QByteArray, userDirs);
    QFETCH(QString, folder);
    QFETCH(bool, onDesktop);

    QTemporaryDir home;
    // HOME and XDG_CONFIG_HOME point at a temporary home for this row; the guard puts both back
    // even when a QVERIFY below ends the slot early.
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
    });
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.filePath(u".config"_qs).toLocal8Bit());
    if (desktopFolder)
        QVERIFY(QDir(home.path()).mkdir(u"Desktop"_qs));
    if (!userDirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkdir(u".config"_qs));
        QFile dirs(home.filePath(u".config/user-dirs.dirs"_qs));
        QVERIFY(dirs.open(QIODevice::WriteOnly));
        dirs.write(userDirs);
    }

    // onDesktop tells whether the path lies in the home's Desktop folder; either way the file name
    // is 児童生徒data.csv.
    const MjkExportTarget target = mjkExportTarget();
    QCOMPARE(target.onDesktop, onDesktop);
    QCOMPARE(target.path, QDir(home.path()).filePath(folder.isEmpty() ? u"児童生徒data.csv"_qs
                                                                      : folder + u"/児童生徒data.csv"_qs));
}

QTEST_GUILESS_MAIN(TestMjkExport)
#include "tst_mjk_export.moc"
