// The benchmark, run by hand: builds a register of 20,000 pupils in 8,000
// households and reports how long the data layer takes for the steps that
// every start and every import pay.
//
//   pelmora-bench                      local encrypted engine in a temporary folder
//   pelmora-bench --pg "host=… port=… dbname=… user=… password=…"   also the server
//   pelmora-bench --sample-home DIR     only writes a program folder with the 1,200-pupil demo school
//   pelmora-bench --selection DIR       only opens the pupil selection on the 20,000-pupil register kept
//                                       in DIR (made there on the first run), e.g. under a profiler
//   pelmora-bench --forms | --sheets | --workbooks   only the printed forms (and 新組確定), the
//                                       spreadsheet documents, or the health-check rosters
//   pelmora-bench --import [--pg "…"]   only the MJK import against its floor, locally (and on the server)
//   pelmora-bench --photo-import        only the bulk photo import of 600 camera pictures
//   pelmora-bench --photos              only the photo list against its reference
//   pelmora-bench --startup             only pelmora-cli report roster and the desktop start,
//                                       each against its floor
#include "BenchDatabase.h"
#include "BenchReport.h"
#include "HealthRosterBench.h"
#include "ImportBench.h"
#include "RecordListBench.h"
#include "LabelBench.h"
#include "PhotoImportBench.h"
#include "RosterBench.h"
#include "SheetBench.h"
#include "StartupBench.h"
#include "WorkbenchBench.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "sample/SampleSchool.h"
#include "yearend/GradeAdvance.h"
#include "yearend/SiblingDetection.h"

#include <QGuiApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

using namespace pelmora;
using namespace pelmora::bench;
using pelmora::sample::SampleSchool;

namespace {

constexpr int Households = 8000;
constexpr int Pupils = 20000;

// Median of `runs` timings of f, each after an untimed setup.
template <typename Setup, typename F>
double medianAfterSetupMs(int runs, Setup &&setup, F &&f)
{
    std::vector<double> t;
    for (int i = 0; i < runs; ++i) {
        setup();
        t.push_back(medianMs(1, f));
    }
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// The year-end steps over the whole register, each one pass in one
// transaction. Both write only the rows that change, so each timed run
// starts from values that all change: sibling values cleared, the grades
// of the other year. The server's dead rows are vacuumed between runs, as
// its autovacuum would over a year.
void runYearEnd(DataSession &session)
{
    auto vacuum = [&] {
        if (session.engine() == EngineType::Server)
            session.exec(QStringLiteral("VACUUM ANALYZE student_mst"));
    };
    const QString pupils = QLocale(QLocale::English).toString(Pupils);

    report(QStringLiteral("sibling detection, %1 pupils").arg(pupils),
           medianAfterSetupMs(3, [&] {
               session.exec(QStringLiteral("UPDATE student_mst SET BROTHER_ORDER = NULL, BROTHERS = NULL"));
               vacuum();
           }, [&] { SiblingDetection(session).run(); }), 1000);
    report(QStringLiteral("sibling detection again, nothing to change"),
           medianMs(3, [&] { SiblingDetection(session).run(); }));

    // The register is that of 2026: 2027 and 2026 by turns change every grade.
    int year = 2026;
    report(QStringLiteral("grade advance, %1 pupils").arg(pupils),
           medianAfterSetupMs(3, vacuum, [&] { GradeAdvance(session).run(year = year == 2026 ? 2027 : 2026); }), 1000);
    report(QStringLiteral("grade advance again, nothing to change"),
           medianMs(3, [&] { GradeAdvance(session).run(year); }));
}

void runEngine(const QString &label, const ConnectionSettings &settings, const SampleSchool &school)
{
    note(QStringLiteral("\n== %1 ==").arg(label));
    {
        DataSession session(QStringLiteral("bench"));
        session.configure(settings);
        if (settings.type == EngineType::Server)
            emptyServerDatabase(session);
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
    runRecordLists(session);
    runSelectionOpening(session);
    runYearEnd(session);
    session.close();
    runImportBench(settings);
    runWorkbench(settings);
}

} // namespace

int main(int argc, char **argv)
{
    // The roster section draws text, which needs a GUI application; no
    // window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (isRosterChild(args))
            return runRosterChild(args);
        const int home = int(args.indexOf(QStringLiteral("--sample-home")));
        if (home > 0 && home + 1 < args.size()) {
            writeSampleHome(args.at(home + 1));
            return 0;
        }
        const int selection = int(args.indexOf(QStringLiteral("--selection")));
        if (selection > 0 && selection + 1 < args.size()) {
            DataSession session(QStringLiteral("bench"));
            session.configure(localBenchData(args.at(selection + 1)));
            SchemaRoutine(session).run();
            if (session.scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst")).toInt() == 0)
                SampleSchool::make(Households, Pupils).store(session);
            runSelectionOpening(session);
            return 0;
        }
        if (args.contains(QStringLiteral("--sheets"))) {
            runSheetPdf();
            return 0;
        }
        if (args.contains(QStringLiteral("--forms"))) {
            runRosterPdf(app.applicationFilePath());
            return 0;
        }
        if (args.contains(QStringLiteral("--photos"))) {
            runPhotoListPdf(app.applicationFilePath());
            return 0;
        }
        if (args.contains(QStringLiteral("--photo-import"))) {
            runPhotoImportBench();
            return 0;
        }
        if (args.contains(QStringLiteral("--startup"))) {
            runStartupLines(app.applicationFilePath());
            return 0;
        }
        if (args.contains(QStringLiteral("--workbooks"))) {
            runHealthRosters();
            return 0;
        }
        const int pg = int(args.indexOf(QStringLiteral("--pg")));
        const bool server = pg > 0 && pg + 1 < args.size();
        QTemporaryDir dir;
        if (args.contains(QStringLiteral("--import"))) {
            note(QStringLiteral("\n== local engine (SQLCipher) =="));
            runImportBench(localBenchData(dir.filePath(QStringLiteral("data"))));
            if (server) {
                note(QStringLiteral("\n== server engine (PostgreSQL) =="));
                runImportBench(ConnectionSettings::fromConnectionString(args.at(pg + 1)));
            }
            return 0;
        }
        const SampleSchool school = SampleSchool::make(Households, Pupils);
        runEngine(QStringLiteral("local engine (SQLCipher)"), localBenchData(dir.filePath(QStringLiteral("data"))), school);

        if (server)
            runEngine(QStringLiteral("server engine (PostgreSQL)"), ConnectionSettings::fromConnectionString(args.at(pg + 1)),
                      school);
        runRosterPdf(app.applicationFilePath());
        runPhotoListPdf(app.applicationFilePath());
        runStartupLines(app.applicationFilePath());
        runLabelsPdf();
        runSheetPdf();
        runHealthRosters();
        runPhotoImportBench();
    } catch (const Error &e) {
        note(e.message());
        return 1;
    }
    return 0;
}
