// The dataset definitions hold together: every column, lookup, calculation
// and order names a field that exists, and staff appear by STAFF_ID.
#include "data/datasets/DatasetCatalog.h"
#include "data/schema/DataTables.h"

#include <QtTest>

using namespace pelmora;

class TestDatasetsCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyNameRefersToAnExistingField()
    {
        // For every dataset, each orderBy name, each Field column, each source field of a
        // Calculated column, and each key and result field of a Lookup must exist in the table it
        // is read from. A failure reports "dataset.column", with the field appended where a column
        // names several.
        for (const DatasetDef &d : datasets()) {
            const QString where = d.name + QLatin1Char('.');
            const TableDef &table = dataTable(d.table);
            for (const QString &f : d.orderBy)
                QVERIFY2(table.field(f), qPrintable(where + f));
            for (const ColumnDef &c : d.columns) {
                // Every column needs a label, whatever its kind.
                QVERIFY2(!c.label.isEmpty(), qPrintable(where + c.name));
                if (c.kind == ColumnKind::Field)
                    QVERIFY2(table.field(c.name), qPrintable(where + c.name));
                if (c.kind == ColumnKind::Calculated) {
                    // A Calculated column must carry a formula as well as its source fields.
                    QVERIFY2(c.formula, qPrintable(where + c.name));
                    for (const QString &f : c.sourceFields)
                        QVERIFY2(table.field(f), qPrintable(where + c.name + QLatin1Char(' ') + f));
                }
                if (c.kind == ColumnKind::Lookup) {
                    QVERIFY2(table.field(c.lookup.keyField), qPrintable(where + c.name));
                    const TableDef &other = dataTable(c.lookup.table);
                    QVERIFY2(other.field(c.lookup.tableKey), qPrintable(where + c.name));
                    QVERIFY2(!c.lookup.resultFields.isEmpty(), qPrintable(where + c.name));
                    for (const QString &f : c.lookup.resultFields)
                        QVERIFY2(other.field(f), qPrintable(where + c.name + QLatin1Char(' ') + f));
                    // Any lookup into staff_mst must join on STAFF_ID.
                    if (c.lookup.table == QLatin1String("staff_mst"))
                        QCOMPARE(c.lookup.tableKey, QStringLiteral("STAFF_ID"));
                }
            }
        }
    }

    void windowsFindTheDatasetsTheyBindTo()
    {
        // Each name a window binds to must come back as a dataset of exactly that name.
        for (const char *name : {"TSchool", "QStaff", "TClass", "TAddress", "TTiku", "TToukou", "TToukouRef", "TSeisou",
                                 "TSeisou2", "TSeisouyaku", "QStudentForSeisouhan", "TClub", "QStudentForClub",
                                 "TStudents", "QStudentmst", "TParent", "QParentmst"})
            QCOMPARE(dataset(QString::fromLatin1(name)).name, QString::fromLatin1(name));
        // These are the orders the windows rely on: staff by STAFF_ID, classes by grade and then
        // class, and walking groups by district id and then group. The reference list of groups
        // must be read-only.
        QCOMPARE(dataset(QStringLiteral("QStaff")).orderBy, QStringList{QStringLiteral("STAFF_ID")});
        QCOMPARE(dataset(QStringLiteral("TClass")).orderBy, (QStringList{QStringLiteral("GAKUNEN"), QStringLiteral("CLASS")}));
        QCOMPARE(dataset(QStringLiteral("TToukou")).orderBy,
                 (QStringList{QStringLiteral("TOUKOU_TIKUID"), QStringLiteral("TOUKOU_HAN")}));
        QVERIFY(dataset(QStringLiteral("TToukouRef")).readOnly);
        // Datasets without a list of their own carry the whole table.
        QCOMPARE(dataset(QStringLiteral("TStudents")).columns.size(), dataTable(QStringLiteral("student_mst")).fields.size());
    }
};

QTEST_GUILESS_MAIN(TestDatasetsCatalog)
#include "tst_datasets_catalog.moc"
