// The benchmark, run by hand: builds a register of 20,000 pupils in 8,000
// households and reports how long the data layer takes for the steps that
// every start and every import pay.
//
//   pelmora-bench                      local encrypted engine in a temporary folder
//   pelmora-bench --pg "host=… port=… dbname=… user=… password=…"   also the server
#include "BenchReport.h"
#include "SampleSchool.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

using namespace pelmora;
using namespace pelmora::bench;

namespace {

constexpr int Households = 8000;
constexpr int Pupils = 20000;

void runEngine(const QString &label, const ConnectionSettings &settings, const SampleSchool &school)
{
    note(QStringLiteral("\n== %1 ==").arg(label));
    {
        DataSession session(QStringLiteral("bench"));
        session.configure(settings);
        if (settings.type == EngineType::Server) {
            session.exec(QStringLiteral("DROP SCHEMA IF EXISTS public CASCADE"));
            session.exec(QStringLiteral("CREATE SCHEMA public"));
        }
        report(QStringLiteral("schema routine, empty database"),
               medianMs(1, [&] { SchemaRoutine(session).run(); }));
        report(QStringLiteral("insert %1 households + %2 pupils (1 txn)").arg(Households).arg(Pupils),
               medianMs(1, [&] { school.store(session); }));
    }
    DataSession session(QStringLiteral("bench"));
    session.configure(settings);
    report(settings.type == EngineType::Local ? QStringLiteral("open the encrypted database")
                                              : QStringLiteral("connect to the server"),
           medianMs(5, [&] {
               session.close();
               session.scalar(QStringLiteral("SELECT COUNT(*) FROM school_mst"));
           }));
    report(QStringLiteral("schema check, current database"),
           medianMs(9, [&] { SchemaRoutine(session).run(); }), 50);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        const SampleSchool school = SampleSchool::make(Households, Pupils);
        QTemporaryDir dir;
        ConnectionSettings local;
        local.dataPath = dir.filePath(QStringLiteral("data"));
        local.dataKey = QStringLiteral("quorvalent");
        QDir().mkpath(local.dataPath);
        runEngine(QStringLiteral("local engine (SQLCipher)"), local, school);

        const int pg = int(args.indexOf(QStringLiteral("--pg")));
        if (pg > 0 && pg + 1 < args.size())
            runEngine(QStringLiteral("server engine (PostgreSQL)"), ConnectionSettings::fromServerSpec(args.at(pg + 1)),
                      school);
    } catch (const Error &e) {
        note(e.message());
        return 1;
    }
    return 0;
}
