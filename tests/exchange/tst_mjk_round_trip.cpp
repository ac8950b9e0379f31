// The sample MJK file, and the round trip on both engines: import a sample
// school, export it, import the export into an empty database, and find the
// same register.
#include "TestEngine.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "exchange/MjkColumns.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/export/MjkExport.h"
#include "exchange/import/MjkImport.h"
#include "sample/SampleMjkFile.h"
#include "text/KanaWidth.h"

#include <QSet>
#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;
using namespace pelmora::exchange;
using namespace pelmora::sample;

class TestMjkRoundTrip : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Parses the bytes into an MjkImportTable and runs MjkImport on the session. Any check result
    // other than Ready is thrown as an Error, which the calling test's catch turns into a QFAIL
    // with its message.
    static MjkImportResult importBytes(DataSession &session, const QByteArray &file)
    {
        MjkImportTable table;
        if (readMjkBytes(file, table) != MjkImportCheck::Ready)
            throw Error(QStringLiteral("not an import file"));
        MjkImport import(session, table);
        return import.run();
    }

    // Every pupil with the household and district the export carries, one text per pupil.
    static QStringList snapshot(DataSession &session)
    {
        // The LEFT JOINs keep a pupil who has no household or district. The missing columns come
        // back null and show as empty text, so the row is not dropped from the snapshot.
        QSqlQuery q = session.exec(QStringLiteral(
            "SELECT S.SEI, S.MEI, S.SEI_YOMI, S.MEI_YOMI, S.BIRTHDAY, S.SEX, S.NENDO, S.GAKUNEN, S.CLASS, S.BANGOU,"
            " P.HOGOSYA, P.SEI, P.MOTHER, P.ZIPCODE, P.ADDRESS, P.ADDRESS2, P.TEL1, P.TEL2, P.TIKU_ID, T.TIKU"
            " FROM student_mst S LEFT JOIN parent_mst P ON P.PARENT_ID = S.HOGOSYA_ID"
            " LEFT JOIN tiku_mst T ON T.TIKU_ID = P.TIKU_ID"));
        QStringList out;
        while (q.next()) {
            QStringList v;
            // The 20 matches the selected columns. Index 4 is BIRTHDAY and index 5 is SEX.
            for (int i = 0; i < 20; ++i) {
                const QVariant value = q.value(i);
                // The birthday becomes an ISO date and the sex becomes 0 or 1. Each text then
                // depends on the stored value and not on how the driver hands back dates and
                // flags.
                v << (i == 4 ? value.toDate().toString(Qt::ISODate)
                             : i == 5 ? QString::number(value.toBool()) : value.toString());
            }
            out << v.join(u'|');
        }
        // The query has no ORDER BY, so sorting the texts makes the comparison of two databases
        // ignore row order.
        out.sort();
        return out;
    }

private Q_SLOTS:
    void sampleFile();
    void exportImportsBackToTheSameRegister();
};

void TestMjkRoundTrip::sampleFile()
{
    const SampleMjkOptions options{1000, 6, 2026, 11};
    const QByteArray file = makeSampleMjkFile(options);
    // The same options must give byte-identical files. Changing only the last option must give
    // different bytes.
    QCOMPARE(makeSampleMjkFile(options), file);
    QVERIFY(makeSampleMjkFile({1000, 6, 2026, 12}) != file);

    MjkImportTable table;
    QCOMPARE(readMjkBytes(file, table), MjkImportCheck::Ready);
    QCOMPARE(table.rowCount(), 1000);

    QSet<QString> pupils, twins, households, eras;
    int fullWidthTel = 0, noTel = 0, uji2 = 0, motherOnly = 0, roles = 0;
    for (int r = 0; r < table.rowCount(); ++r) {
        auto v = [&](QStringView column) { return table.value(r, column); };
        const QString tel = v(mjk::Tel);
        const QString born = v(mjk::Era) + v(mjk::EraYear) + u'.' + v(mjk::Month) + u'.' + v(mjk::Day);
        // The pupil key is family name, given name and era birthday, for example 平 + 20 + . + 4 +
        // . + 2. No two rows may share it.
        QVERIFY2(!pupils.contains(v(mjk::Sei) + v(mjk::Mei) + born), "the pupil key repeats");
        pupils.insert(v(mjk::Sei) + v(mjk::Mei) + born);
        // Rows with the same half-width telephone, family name and birthday count as twins, but
        // only when the telephone is not null. Full-width and half-width digits therefore land in
        // the same household key.
        const QString sibling = text::toHalfWidth(tel) + v(mjk::Sei) + born;
        if (!tel.isNull() && households.contains(sibling))
            twins.insert(sibling);
        households.insert(sibling);
        eras.insert(v(mjk::Era));
        // Counts telephones written with the full-width digits ０ or ３.
        fullWidthTel += tel.contains(u'０') || tel.contains(u'３');
        noTel += tel.isNull();
        uji2 += !v(mjk::Uji2).isNull();
        // Counts rows with neither a Father nor a Uji2 value.
        motherOnly += v(mjk::Father).isNull() && v(mjk::Uji2).isNull();
        roles += !v(mjk::Yakuinmei).isNull();
        QVERIFY(v(mjk::Gakunen).toInt() >= 1 && v(mjk::Gakunen).toInt() <= 6);
    }
    QVERIFY(!twins.isEmpty());
    QCOMPARE(eras, (QSet<QString>{u"平"_qs, u"令"_qs}));
    // The sample must contain at least one row of each variant counted above.
    QVERIFY(fullWidthTel > 0 && noTel > 0 && uji2 > 0 && motherOnly > 0 && roles > 0);

    MjkImportTable juniorHigh;
    // With 3 as the second option, every row is in grades 1 to 3 and born in 平. The check result
    // is not compared here.
    readMjkBytes(makeSampleMjkFile({200, 3, 2026, 11}), juniorHigh);
    for (int r = 0; r < juniorHigh.rowCount(); ++r) {
        QVERIFY(juniorHigh.value(r, mjk::Gakunen).toInt() <= 3);
        QCOMPARE(juniorHigh.value(r, mjk::Era), u"平"_qs);
    }
}

void TestMjkRoundTrip::exportImportsBackToTheSameRegister()
{
    const int pupils = 400;
    QStringList before;
    int households = 0;
    const QString exportPath = m_dir.filePath(u"児童生徒data.csv"_qs);
    try {
        DataSession first(QStringLiteral("first"));
        first.configure(test::freshDatabase(m_dir));
        SchemaRoutine(first).run();
        const MjkImportResult imported = importBytes(first, makeSampleMjkFile({pupils, 6, 2026, 5}));
        // The last step's inserted count equals the number of pupils generated.
        QCOMPARE(imported.steps.last().inserted, pupils);
        QVERIFY(imported.skippedRows.isEmpty());
        QVERIFY(imported.cutValues.isEmpty());
        before = snapshot(first);
        // The household count is kept so the second import can be shown to rebuild siblings into
        // the same number of parent_mst rows.
        households = first.scalar(QStringLiteral("SELECT COUNT(*) FROM parent_mst")).toInt();
        // exportMjkFile returns the number of pupils written, which must be every pupil imported.
        QCOMPARE(exportMjkFile(first, {ExportGrades::All, 6, QDate::currentDate()}, exportPath), pupils);
    } catch (const Error &e) {
        // Any Error from setup, import or export ends the test with its message.
        QFAIL(qPrintable(e.message()));
    }

    try {
        DataSession second(QStringLiteral("second"));
        // The second database is fresh, so every row it gets comes from the exported file alone.
        second.configure(test::freshDatabase(m_dir));
        SchemaRoutine(second).run();
        QFile file(exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray exported = file.readAll();
        const MjkImportResult result = importBytes(second, exported);
        QCOMPARE(result.steps.last().inserted, pupils);
        QCOMPARE(second.scalar(QStringLiteral("SELECT COUNT(*) FROM parent_mst")).toInt(), households);
        // The sorted pupil texts, with household and district, must match the first database
        // exactly.
        QCOMPARE(snapshot(second), before);
        // Importing the same export a second time inserts nothing, because every pupil is already
        // in the register.
        QCOMPARE(importBytes(second, exported).inserted(), 0);
    } catch (const Error &e) {
        QFAIL(qPrintable(e.message()));
    }
}

QTEST_GUILESS_MAIN(TestMjkRoundTrip)
#include "tst_mjk_round_trip.moc"
