// The schema routine on both engines: a fresh database, a second run, every
// upgrade path from the older layouts, and the refusals.
#include "TestEngine.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/DataTables.h"
#include "data/schema/SchemaCatalog.h"
#include "data/schema/SchemaRoutine.h"
#include "data/schema/SqlDialect.h"

#include <QSqlQuery>
#include <QtTest>

using namespace pelmora;

namespace {

// The list is taken by value, so the removal works on a copy and the table's definition keeps
// every field.
QList<FieldDef> without(QList<FieldDef> fields, const QStringList &names)
{
    fields.removeIf([&](const FieldDef &f) { return names.contains(f.name); });
    return fields;
}

// Writes a table as an older program left it, optionally with a version row.
void createOldTable(DataSession &s, TableDef def, const QList<FieldDef> &fields, int version, bool withIndexes = false)
{
    // Unless asked for, the table is created with no indexes at all.
    if (!withIndexes)
        def.indexes.clear();
    // The definition's own name is the physical table name, so the schema routine finds the old
    // table where it looks for the current one.
    s.exec(sqlDialect::createTableSql(def, fields, def.name, s.engine()));
    for (const QString &sql : sqlDialect::createIndexesSql(def, def.name, s.engine()))
        s.exec(sql);
    // A version of 0 writes no version row, leaving the table as if no layout had ever been
    // recorded for it.
    if (version > 0) {
        SchemaCatalog c(s);
        c.load();
        // The layout table must exist before a version can be set in it.
        c.ensureLayoutTable();
        c.setVersion(def.name, version);
    }
}

// A student_mst row filled with fixed values; an id of 0 or less leaves STUDENT_ID out, so the
// insert generates one.
QVariantMap pupil(int id, const QString &sei)
{
    QVariantMap row{{QStringLiteral("NENDO"), 2020}, {QStringLiteral("GAKUNEN"), 1},
            {QStringLiteral("SEI"), sei}, {QStringLiteral("MEI"), QStringLiteral("太郎")},
            {QStringLiteral("SEI_YOMI"), QStringLiteral("やまだ")}, {QStringLiteral("MEI_YOMI"), QStringLiteral("たろう")},
            {QStringLiteral("BIRTHDAY"), QDate(2013, 5, 1)}, {QStringLiteral("SEX"), true},
            {QStringLiteral("HOGOSYA_ID"), 1}};
    if (id > 0)
        row.insert(QStringLiteral("STUDENT_ID"), id);
    return row;
}

} // namespace

class TestSchema : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Created in init and deleted in cleanup, so each test works on its own fresh database.
    DataSession *m_session = nullptr;

    DataSession &s() { return *m_session; }
    int count(const QString &table) { return s().scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt(); }
    // A new catalog is loaded on each call, so it reflects the schema after the latest run.
    QStringList columns(const QString &table)
    {
        SchemaCatalog c(s());
        c.load();
        return c.columns(table);
    }
    int version(const QString &table)
    {
        SchemaCatalog c(s());
        c.load();
        return c.version(table);
    }

private Q_SLOTS:
    void init()
    {
        m_session = new DataSession;
        try {
            // A failing configure is reported as a test failure instead of escaping the init slot.
            m_session->configure(test::freshDatabase(m_dir));
        } catch (const Error &e) {
            QFAIL(qPrintable(e.message()));
        }
    }
    void cleanup()
    {
        delete m_session;
        m_session = nullptr;
    }

    void freshDatabaseGetsEveryTableAndSeeds()
    {
        // The first run creates 12 tables, club_mst last; student_mst is at version 4, every other
        // table at 1.
        const QList<TableStatus> first = SchemaRoutine(s()).run();
        QCOMPARE(first.size(), 12);
        QCOMPARE(first.last().table, QStringLiteral("club_mst"));
        for (const TableStatus &t : first) {
            QCOMPARE(t.action, TableStatus::Action::Created);
            QCOMPARE(t.version, t.table == QLatin1String("student_mst") ? 4 : 1);
        }
        // Seeding fills 52 rows into address_mst and 2 into seisouyaku_mst, the second with the id
        // 2.
        QCOMPARE(count(QStringLiteral("address_mst")), 52);
        QCOMPARE(count(QStringLiteral("seisouyaku_mst")), 2);
        QCOMPARE(s().scalar(QStringLiteral("SELECT SEISOUYAKU FROM seisouyaku_mst WHERE YAKU_ID = 2")).toString(),
                 QStringLiteral("副班長"));
        // Generated ids continue after the seeded ones.
        QCOMPARE(s().insert(QStringLiteral("seisouyaku_mst"), {{QStringLiteral("SEISOUYAKU"), QStringLiteral("記録")}},
                            QStringLiteral("YAKU_ID")).toInt(), 3);

        // A second run only checks each table: address_mst stays at 52 rows and seisouyaku_mst
        // keeps the 3 rows including the one inserted, so seeds are neither added again nor
        // rewritten.
        const QList<TableStatus> second = SchemaRoutine(s()).run();
        for (const TableStatus &t : second)
            QCOMPARE(t.action, TableStatus::Action::Checked);
        QCOMPARE(count(QStringLiteral("address_mst")), 52);
        QCOMPARE(count(QStringLiteral("seisouyaku_mst")), 3);
    }

    void readingsSortInCodePointOrder()
    {
        SchemaRoutine(s()).run();
        // Sorted by code point, hiragana come before katakana and か before が; an order that folded
        // kana or voicing would put these five readings differently.
        const QStringList readings{QStringLiteral("ア"), QStringLiteral("が"), QStringLiteral("か"),
                                   QStringLiteral("あい"), QStringLiteral("あ")};
        int id = 1;
        for (const QString &r : readings) {
            // Ids are given explicitly from 1, so the five inserts never depend on generated ids.
            QVariantMap row = pupil(id++, QStringLiteral("山田"));
            row[QStringLiteral("SEI_YOMI")] = r;
            s().insert(QStringLiteral("student_mst"), row);
        }
        QSqlQuery q = s().exec(QStringLiteral("SELECT SEI_YOMI FROM student_mst ORDER BY SEI_YOMI"));
        QStringList got;
        while (q.next())
            got << q.value(0).toString();
        QCOMPARE(got, (QStringList{QStringLiteral("あ"), QStringLiteral("あい"), QStringLiteral("か"),
                                   QStringLiteral("が"), QStringLiteral("ア")}));
    }

    // Class "a" and then "A" in the same grade: the second insert must fail as a Constraint error,
    // since the uniqueness ignores case.
    void classCodeIsUniquePerGradeIgnoringCase()
    {
        SchemaRoutine(s()).run();
        s().insert(QStringLiteral("class_mst"), {{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("a")}},
                   QStringLiteral("CLASS_ID"));
        try {
            s().insert(QStringLiteral("class_mst"), {{QStringLiteral("GAKUNEN"), 1}, {QStringLiteral("CLASS"), QStringLiteral("A")}},
                       QStringLiteral("CLASS_ID"));
            QFAIL("a second 1-A was stored");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Constraint);
        }
    }

    void schoolWithoutFaxGetsItAfterTel()
    {
        const TableDef &def = dataTable(QStringLiteral("school_mst"));
        // school_mst as an older program left it: no FAX column, no indexes and no version row.
        createOldTable(s(), def, without(def.fields, {QStringLiteral("FAX")}), 0);
        s().insert(def.name, {{QStringLiteral("SCHOOL_ID"), 101}, {QStringLiteral("SCHOOL_NAME"), QStringLiteral("千代田小学校")},
                              {QStringLiteral("ZIPCODE"), QStringLiteral("1000001")}, {QStringLiteral("ADDRESS"), QStringLiteral("千代田1-1")},
                              {QStringLiteral("TEL"), QStringLiteral("03-0000-0000")}, {QStringLiteral("PRINCIPAL"), QStringLiteral("校長")},
                              {QStringLiteral("KIND"), QStringLiteral("小学校")}});
        SchemaRoutine(s()).run();
        // FAX is inserted at index 5, right after TEL, instead of being appended at the end, and
        // the existing row survives the change.
        QCOMPARE(columns(def.name).indexOf(QStringLiteral("FAX")), 5);
        QCOMPARE(s().scalar(QStringLiteral("SELECT SCHOOL_NAME FROM school_mst WHERE SCHOOL_ID = 101")).toString(),
                 QStringLiteral("千代田小学校"));
        QCOMPARE(version(def.name), 1);
    }

    // An older layout's indexes go by the names the catalog gives, whatever
    // they hold: capitals (which PostgreSQL folds unless quoted), a blank, a quote.
    void oddIndexNamesAreReplacedOnUpgrade()
    {
        const TableDef &def = dataTable(QStringLiteral("tiku_mst"));
        // tiku_mst is made without its indexes; the three odd names below are then added on the
        // ORD column by hand.
        createOldTable(s(), def, def.fields, 0);
        for (const QString &name : {QStringLiteral("Idx_Order"), QStringLiteral("tiku order"), QStringLiteral("tiku\"ord")})
            s().exec(QStringLiteral("CREATE INDEX %1 ON tiku_mst (ORD)").arg(sqlDialect::quotedName(name)));
        SchemaRoutine(s()).run();
        SchemaCatalog c(s());
        c.load();
        // After the run exactly one index remains, under the name physicalIndexName gives the
        // definition's first index.
        QCOMPARE(c.indexNames(def.name), QStringList{sqlDialect::physicalIndexName(def.name, def.indexes.first())});
        QCOMPARE(c.version(def.name), 1);
    }

    void walkingGroupMeetingFields_data()
    {
        QTest::addColumn<QStringList>("missing");
        QTest::addColumn<QStringList>("expectedAfter");
        // With both meeting fields missing both are added; with only MEETINGTIME missing neither
        // is added, so MEETINGPLACE stays and MEETINGTIME stays absent.
        QTest::newRow("neither: both added") << QStringList{QStringLiteral("MEETINGPLACE"), QStringLiteral("MEETINGTIME")}
                                             << QStringList{QStringLiteral("MEETINGPLACE"), QStringLiteral("MEETINGTIME")};
        QTest::newRow("only the place: nothing added") << QStringList{QStringLiteral("MEETINGTIME")}
                                                       << QStringList{QStringLiteral("MEETINGPLACE")};
    }
    void walkingGroupMeetingFields()
    {
        QFETCH(QStringList, missing);
        QFETCH(QStringList, expectedAfter);
        const TableDef &def = dataTable(QStringLiteral("toukou_mst"));
        createOldTable(s(), def, without(def.fields, missing), 0);
        SchemaRoutine(s()).run();
        const QStringList cols = columns(def.name);
        // Each meeting field is present after the run exactly when the row expects it.
        for (const QString &f : {QStringLiteral("MEETINGPLACE"), QStringLiteral("MEETINGTIME")})
            QCOMPARE(cols.contains(f), expectedAfter.contains(f));
        QCOMPARE(version(def.name), 1);
    }

    void householdBlockNumbersMoveIntoAddress()
    {
        const TableDef &def = dataTable(QStringLiteral("parent_mst"));
        // The old parent_mst has BANTI and EDABAN instead of ADDRESS.
        QList<FieldDef> old = without(def.fields, {QStringLiteral("ADDRESS")});
        old << FieldDef{QStringLiteral("BANTI"), FieldType::Text, 10} << FieldDef{QStringLiteral("EDABAN"), FieldType::Text, 10};
        createOldTable(s(), def, old, 0);
        auto household = [&](int id, const QVariant &banti, const QVariant &edaban) {
            s().insert(def.name, {{QStringLiteral("PARENT_ID"), id}, {QStringLiteral("HOGOSYA"), QStringLiteral("山田 一郎")},
                                  {QStringLiteral("SEI"), QStringLiteral("山田")}, {QStringLiteral("BANTI"), banti},
                                  {QStringLiteral("EDABAN"), edaban}});
        };
        household(5, QStringLiteral("12"), QStringLiteral("3"));
        // A household with both block fields null shows what the merge makes of empty values.
        household(9, QVariant(), QVariant());
        // Syncing the generator after the explicit ids lets the next generated id follow the
        // highest one, 9.
        s().syncAutoIncrement(def.name, QStringLiteral("PARENT_ID"));

        SchemaRoutine(s()).run();
        const QStringList cols = columns(def.name);
        QCOMPARE(cols.indexOf(QStringLiteral("ADDRESS")), 11);
        QVERIFY(!cols.contains(QStringLiteral("BANTI")));
        QVERIFY(!cols.contains(QStringLiteral("EDABAN")));
        // BANTI "12" and EDABAN "3" become "12番地3"; two nulls still leave the bare "番地".
        QCOMPARE(s().scalar(QStringLiteral("SELECT ADDRESS FROM parent_mst WHERE PARENT_ID = 5")).toString(), QStringLiteral("12番地3"));
        QCOMPARE(s().scalar(QStringLiteral("SELECT ADDRESS FROM parent_mst WHERE PARENT_ID = 9")).toString(), QStringLiteral("番地"));
        // The next generated id is 10, so the generator survives the upgrade of the table.
        QCOMPARE(s().insert(def.name, {{QStringLiteral("HOGOSYA"), QStringLiteral("新")}, {QStringLiteral("SEI"), QStringLiteral("新")}},
                            QStringLiteral("PARENT_ID")).toInt(), 10);
        QCOMPARE(version(def.name), 1);
    }

    void householdWithAddressKeepsIt()
    {
        const TableDef &def = dataTable(QStringLiteral("parent_mst"));
        QList<FieldDef> old = def.fields;
        old << FieldDef{QStringLiteral("BANTI"), FieldType::Text, 10} << FieldDef{QStringLiteral("EDABAN"), FieldType::Text, 10};
        createOldTable(s(), def, old, 0);
        s().insert(def.name, {{QStringLiteral("PARENT_ID"), 1}, {QStringLiteral("HOGOSYA"), QStringLiteral("山田 一郎")},
                              {QStringLiteral("SEI"), QStringLiteral("山田")}, {QStringLiteral("ADDRESS"), QStringLiteral("2丁目12-3")},
                              {QStringLiteral("BANTI"), QStringLiteral("99")}});
        SchemaRoutine(s()).run();
        QCOMPARE(s().scalar(QStringLiteral("SELECT ADDRESS FROM parent_mst WHERE PARENT_ID = 1")).toString(), QStringLiteral("2丁目12-3"));
        QVERIFY(!columns(def.name).contains(QStringLiteral("BANTI")));
    }

    void pupilsReachTheCurrentLayoutInOneRun_data()
    {
        // Below version 3 the table lacks CLUB_ID; at 0 it also lacks PHOTO and NEWCLASS; indexes
        // exist only from version 2, and Idx_Club never does.
        QTest::addColumn<int>("fromVersion");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("2") << 2;
        QTest::newRow("3, no club index") << 3;
    }
    void pupilsReachTheCurrentLayoutInOneRun()
    {
        QFETCH(int, fromVersion);
        const TableDef &def = dataTable(QStringLiteral("student_mst"));
        QStringList missing;
        if (fromVersion < 3)
            missing << QStringLiteral("CLUB_ID");
        if (fromVersion == 0)
            missing << QStringLiteral("PHOTO") << QStringLiteral("NEWCLASS");
        TableDef old = def;
        old.indexes.removeIf([](const IndexDef &i) { return i.name == QLatin1String("Idx_Club"); });
        // The last argument creates the old indexes only when fromVersion is 2 or more.
        createOldTable(s(), old, without(def.fields, missing), fromVersion, fromVersion >= 2);
        s().insert(def.name, pupil(7, QStringLiteral("山田")));
        s().syncAutoIncrement(def.name, QStringLiteral("STUDENT_ID"));

        SchemaRoutine(s()).run();
        QCOMPARE(version(def.name), 4);
        const QStringList cols = columns(def.name);
        // Whatever the starting version, the three later columns end last and in this order.
        QCOMPARE(cols.mid(cols.size() - 3), (QStringList{QStringLiteral("PHOTO"), QStringLiteral("NEWCLASS"), QStringLiteral("CLUB_ID")}));
        SchemaCatalog c(s());
        c.load();
        // Every index of the current definition exists after the run, Idx_Club included.
        QCOMPARE(c.indexNames(def.name).size(), def.indexes.size());
        // The next generated id follows the existing pupil 7, so it is 8.
        QCOMPARE(s().insert(def.name, pupil(0, QStringLiteral("佐藤")), QStringLiteral("STUDENT_ID")).toInt(), 8);
    }

    void newerLayoutIsRefusedUntouched()
    {
        const TableDef &def = dataTable(QStringLiteral("student_mst"));
        // Version 5 is above the routine's own version 4 for student_mst.
        createOldTable(s(), def, def.fields, 5);
        try {
            SchemaRoutine(s()).run();
            QFAIL("a newer layout was accepted");
        } catch (const Error &e) {
            QCOMPARE(e.kind(), Error::Kind::Schema);
            QVERIFY(e.message().contains(QStringLiteral("student_mst")));
        }
        SchemaCatalog c(s());
        c.load();
        // address_mst was not created, so the refusal came before the run made any table.
        QVERIFY(!c.hasTable(QStringLiteral("address_mst")));
    }

    void failedUpgradeKeepsTheOldLayout()
    {
        // A household without a name cannot enter the new layout, which
        // requires one: the upgrade stops and the table stays as it was.
        const TableDef &def = dataTable(QStringLiteral("parent_mst"));
        QList<FieldDef> old = without(def.fields, {QStringLiteral("ADDRESS")});
        // Every field but the auto-increment one is made optional, so a row holding only PARENT_ID
        // and BANTI can be inserted.
        for (FieldDef &f : old)
            f.required = f.type == FieldType::AutoInc;
        old << FieldDef{QStringLiteral("BANTI"), FieldType::Text, 10};
        createOldTable(s(), def, old, 0);
        s().insert(def.name, {{QStringLiteral("PARENT_ID"), 1}, {QStringLiteral("BANTI"), QStringLiteral("1")}});
        // The run throws; the version stays 0 and BANTI is still there, so the failed upgrade left
        // the table unchanged.
        QVERIFY_THROWS_EXCEPTION(Error, SchemaRoutine(s()).run());
        QCOMPARE(version(def.name), 0);
        QVERIFY(columns(def.name).contains(QStringLiteral("BANTI")));
        // The tables before it were created and stay.
        QVERIFY(columns(QStringLiteral("class_mst")).contains(QStringLiteral("CLASS")));
    }
};

QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
