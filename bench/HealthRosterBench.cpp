/*
 * Times the two health-check roster exports on a 1,200-pupil demo school in a temporary local
 * database, each as the median of five runs. Every run reads the pupils again, builds the workbook
 * and writes it, so all three count in the figure.
 */
#include "HealthRosterBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "data/engine/DataSession.h"
#include "data/school/SchoolInfo.h"
#include "exchange/export/HealthRosters.h"
#include "spreadsheet/SpreadsheetOps.h"

#include <QDir>
#include <QTemporaryDir>

namespace pelmora::bench {

void runHealthRosters()
{
    constexpr int Pupils = 1200;
    note(QStringLiteral("\n== health-check rosters to .xlsx (1,200 pupils) =="));
    QTemporaryDir dir;
    DataSession session(QStringLiteral("bench-health-rosters"));
    session.configure(localBenchData(dir.filePath(QStringLiteral("data"))));
    fillDemoSchool(session, Pupils);
    const SchoolInfo school = SchoolInfo::read(session);
    const QList<int> grades{1, 2, 3, 4, 5, 6};
    // A fixed day keeps the roster's pupils, and so the figures, the same from one benchmark run
    // to the next.
    const QDate day(2026, 6, 1);

    qsizetype rows = 0;
    const QString association = dir.filePath(QStringLiteral("association.xlsx"));
    const double a = medianMs(5, [&] {
        const QList<exchange::HealthRosterPupil> pupils = exchange::healthRosterPupils(session, grades, day);
        // This is set in every run, and the last run's count is the one reported.
        rows = pupils.size();
        // Each run overwrites the same file in the temporary folder.
        ExcelSaveAs(exchange::associationRosterBook(school.name, pupils), association);
    });
    const QString motor = dir.filePath(QStringLiteral("motor.xlsx"));
    const double m = medianMs(5, [&] {
        const QList<exchange::HealthRosterPupil> pupils = exchange::healthRosterPupils(session, grades, day);
        ExcelSaveAs(exchange::musculoskeletalRosterBook(school.name, pupils), motor);
    });
    note(QStringLiteral("%1 pupils on the rosters (pupils of the special-support class have no class record of "
                        "their grade); median of 5 runs")
             .arg(rows));
    report(QStringLiteral("association roster: read, build, write"), a, 1000);
    report(QStringLiteral("musculoskeletal roster: read, build, write"), m, 1000);
}

} // namespace pelmora::bench
