#include "ImportBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/schema/SchemaRoutine.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/export/MjkExport.h"
#include "exchange/import/MjkImport.h"
#include "sample/SampleMjkFile.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace pelmora::bench {

namespace {

constexpr int Pupils = 20000;

struct Table
{
    QString name;
    QStringList columns;
    QList<QVariantList> rows;
};

Table readTable(DataSession &session, const QString &name, const QString &idColumn)
{
    Table t{name, {}, {}};
    QSqlQuery q = session.exec(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(name, idColumn));
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i)
        t.columns << rec.fieldName(i);
    while (nextRow(q)) {
        QVariantList row;
        for (int i = 0; i < rec.count(); ++i)
            row << q.value(i);
        t.rows << row;
    }
    return t;
}

// The reference: the rows written with one prepared statement per table in one transaction.
void insertInOneTransaction(DataSession &session, const QList<Table> &tables)
{
    Transaction t(session);
    for (const Table &table : tables) {
        QStringList holders;
        for (qsizetype i = 0; i < table.columns.size(); ++i)
            holders << QStringLiteral("?");
        QSqlQuery q(session.database());
        q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(table.name, table.columns.join(u','), holders.join(u',')));
        for (const QVariantList &row : table.rows) {
            for (qsizetype i = 0; i < row.size(); ++i)
                q.bindValue(int(i), row.at(i));
            session.exec(q);
        }
    }
    t.commit();
}

// Median of the times that `run` reports, each of one run that sets up its own database.
double medianOf(int runs, const std::function<double()> &run)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i)
        times.push_back(run());
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

void runImportBench(const ConnectionSettings &settings)
{
    const QByteArray file = sample::makeSampleMjkFile({Pupils, 6, 2026, 7737});
    note(QStringLiteral("-- MJK import: sample file of %1 pupils, %2 bytes")
             .arg(Pupils)
             .arg(file.size()));

    exchange::MjkImportTable table;
    const double readMs = medianMs(5, [&] { exchange::readMjkBytes(file, table); });
    report(QStringLiteral("read the file (%1 MB/s, target >= 50)")
               .arg(file.size() / 1e6 / (readMs / 1000.0), 0, 'f', 1),
           readMs);

    // Import and reference run three times each, every time into an empty
    // database, and report their medians: single runs vary too much on a
    // machine that does other work.
    constexpr int Runs = 3;
    QTemporaryDir dir;
    int serial = 0;
    auto emptyDatabase = [&](DataSession &session) {
        session.configure(freshBenchDatabase(settings, dir, QStringLiteral("db-%1").arg(++serial)));
        SchemaRoutine(session).run();
    };

    QList<Table> register_;
    const double importMs = medianOf(Runs, [&] {
        DataSession session(QStringLiteral("bench-import"));
        emptyDatabase(session);
        const double ms = medianMs(1, [&] { exchange::MjkImport(session, table).run(); });
        if (!register_.isEmpty())
            return ms;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        const exchange::MjkExportOptions options{exchange::ExportGrades::All, 6, QDate::currentDate()};
        report(QStringLiteral("MJK-format export, %1 pupils").arg(Pupils),
               medianMs(3, [&] { exchange::exportMjkFile(session, options, path); }), 1000);
        register_ = {readTable(session, QStringLiteral("parent_mst"), QStringLiteral("PARENT_ID")),
                     readTable(session, QStringLiteral("student_mst"), QStringLiteral("STUDENT_ID"))};
        return ms;
    });

    const double referenceMs = medianOf(Runs, [&] {
        DataSession session(QStringLiteral("bench-reference"));
        emptyDatabase(session);
        return medianMs(1, [&] { insertInOneTransaction(session, register_); });
    });
    report(QStringLiteral("reference: %1 households + %2 pupils (1 txn)")
               .arg(register_.at(0).rows.size())
               .arg(register_.at(1).rows.size()),
           referenceMs);
    report(QStringLiteral("import, all five steps (%1 x reference)").arg(importMs / referenceMs, 0, 'f', 2),
           importMs, 3 * referenceMs);
}

} // namespace pelmora::bench
