#include "ImportBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"
#include "ImportFloors.h"

#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/schema/SchemaRoutine.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/export/MjkExport.h"
#include "exchange/import/MjkImport.h"
#include "sample/SampleMjkFile.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <vector>

namespace pelmora::bench {

namespace {

constexpr int Pupils = 20000;
// The cost per pupil must stay the same from a small school to a very large one.
constexpr int LinearityPupils[] = {5000, 80000};

FloorTable readTable(DataSession &session, const QString &name, const QString &idColumn)
{
    FloorTable t{name, {}, {}};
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

// Every record the import added, table by table in the order it adds them.
QList<FloorTable> readRegister(DataSession &session)
{
    return {readTable(session, QStringLiteral("tiku_mst"), QStringLiteral("TIKU_ID")),
            readTable(session, QStringLiteral("toukou_mst"), QStringLiteral("TOUKOU_ID")),
            readTable(session, QStringLiteral("pta_mst"), QStringLiteral("YAKUIN_ID")),
            readTable(session, QStringLiteral("parent_mst"), QStringLiteral("PARENT_ID")),
            readTable(session, QStringLiteral("student_mst"), QStringLiteral("STUDENT_ID"))};
}

qsizetype rowCount(const QList<FloorTable> &tables)
{
    qsizetype n = 0;
    for (const FloorTable &t : tables)
        n += t.rows.size();
    return n;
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

QByteArray sampleFile(int pupils)
{
    return sample::makeSampleMjkFile({pupils, 6, 2026, 7737});
}

} // namespace

void runImportBench(const ConnectionSettings &settings)
{
    const bool local = settings.type == EngineType::Local;
    const QByteArray file = sampleFile(Pupils);
    note(QStringLiteral("-- MJK import: sample file of %1 pupils, %2 bytes")
             .arg(Pupils)
             .arg(file.size()));

    exchange::MjkImportTable table;
    const double readMs = medianMs(5, [&] { exchange::readMjkBytes(file, table); });
    report(QStringLiteral("read the file (%1 MB/s, target >= 50)")
               .arg(file.size() / 1e6 / (readMs / 1000.0), 0, 'f', 1),
           readMs);

    // Import and floor run three times each, every time into an empty
    // database, and report their medians: single runs vary too much on a
    // machine that does other work.
    constexpr int Runs = 3;
    QTemporaryDir dir;
    int serial = 0;
    auto emptyDatabase = [&](DataSession &session) {
        session.configure(freshBenchDatabase(settings, dir, QStringLiteral("db-%1").arg(++serial)));
        SchemaRoutine(session).run();
    };
    auto importMs = [&](const exchange::MjkImportTable &t) {
        DataSession session(QStringLiteral("bench-import"));
        emptyDatabase(session);
        return medianMs(1, [&] { exchange::MjkImport(session, t).run(); });
    };

    QList<FloorTable> register_;
    const double importedMs = medianOf(Runs, [&] {
        DataSession session(QStringLiteral("bench-import"));
        emptyDatabase(session);
        const double ms = medianMs(1, [&] { exchange::MjkImport(session, table).run(); });
        if (!register_.isEmpty())
            return ms;
        const QString path = dir.filePath(QStringLiteral("export.csv"));
        const exchange::MjkExportOptions options{exchange::ExportGrades::All, 6, QDate::currentDate()};
        report(QStringLiteral("MJK-format export, %1 pupils").arg(Pupils),
               medianMs(3, [&] { exchange::exportMjkFile(session, options, path); }), 1000);
        register_ = readRegister(session);
        return ms;
    });

    // The floor: the same rows, written as the engine's own interface allows
    // at best (local: the C API; server: COPY).
    const double floorMs = medianOf(Runs, [&] {
        if (local)
            return sqlCipherFloorMs(dir.filePath(QStringLiteral("floor-%1.db").arg(++serial)), settings.dataKey,
                                    register_);
        DataSession session(QStringLiteral("bench-floor"));
        emptyDatabase(session);
        session.close();
        return copyFloorMs(settings, register_);
    });
    const double limit = local ? 2.5 : 3.0;
    report(QStringLiteral("floor: %1 rows of 5 tables, %2 (1 txn)")
               .arg(rowCount(register_))
               .arg(local ? QStringLiteral("SQLCipher C API") : QStringLiteral("COPY")),
           floorMs);
    report(QStringLiteral("import, all five steps (%1 x floor, target <= %2)")
               .arg(importedMs / floorMs, 0, 'f', 2)
               .arg(limit, 0, 'f', 1),
           importedMs, limit * floorMs);

    // Linear: the time per 1,000 pupils of a smaller and a larger school
    // against that of the 20,000 above.
    const QLocale english(QLocale::English);
    report(QStringLiteral("  per 1,000 pupils at %1").arg(english.toString(Pupils)), importedMs / (Pupils / 1000.0));
    for (int pupils : LinearityPupils) {
        exchange::MjkImportTable other;
        exchange::readMjkBytes(sampleFile(pupils), other);
        report(QStringLiteral("  per 1,000 pupils at %1").arg(english.toString(pupils)),
               importMs(other) / (pupils / 1000.0));
    }
}

} // namespace pelmora::bench
