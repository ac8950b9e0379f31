/*
 * Benchmarks the spreadsheet path for form 1 of the built-in template, using a 600-pupil sample
 * school in a temporary folder. `SheetSchool` builds the data and copies the template, picks the
 * largest class, and drives `TemplateSheetTarget` either for one preview or for a whole list into
 * one PDF. `runSheetPdf` first times the non-resident engine against plain `soffice` command-line
 * conversions of the same filled workbook. It then times the resident engine against
 * `ResidentFloor`, a separately started resident engine that only converts. Warm-up calls that
 * create profiles or start engines come before each timed section, so the medians exclude that
 * first cost.
 */
#include "SheetBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "classwork/documents/ClassPupilIds.h"
#include "classwork/documents/TemplateSheetTarget.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/school/SchoolInfo.h"
#include "spreadsheet/EngineProfile.h"
#include "spreadsheet/ResidentEngine.h"
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/TemplateBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

namespace pelmora::bench {

namespace {

// `ClassSize` caps how many pupils of the chosen class go into the forms; `SchoolPupils` is the
// size of the demo school.
constexpr int ClassSize = 35;
constexpr int SchoolPupils = 600;

// The sample school in a local database, with the built-in form-1 template
// in its program folder.
struct SheetSchool
{
    // Members are destroyed in reverse order, so `session` goes before the temporary folder it
    // keeps its data in.
    QTemporaryDir dir;
    DataSession session{QStringLiteral("bench-sheets")};
    SchoolInfo school;
    QString programFolder;

    SheetSchool()
    {
        // The session must be configured and filled before `SchoolInfo::read` can take anything
        // from it.
        session.configure(localBenchData(dir.filePath(QStringLiteral("data"))));
        fillDemoSchool(session, SchoolPupils);
        school = SchoolInfo::read(session);
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        // `TemplateSheetTarget` is given `programFolder`, so the template is copied there under
        // its own file name.
        QFile::copy(QStringLiteral(PELMORA_TEMPLATE_DIR "/youroku.xlsx"),
                    QDir(programFolder).filePath(QStringLiteral("youroku.xlsx")));
    }

    // The first ClassSize pupils of the largest class, in attendance order.
    QVariantList classPupils()
    {
        // Rows with `GAKUNEN` 9 are left out. The biggest class comes first, and ties go to the
        // lower grade, then the lower class.
        QSqlQuery q = session.exec(QStringLiteral("SELECT GAKUNEN, CLASS FROM student_mst WHERE GAKUNEN <> 9\n"
                                                  "GROUP BY GAKUNEN, CLASS ORDER BY COUNT(*) DESC, GAKUNEN, CLASS"));
        if (!nextRow(q))
            throw Error(QStringLiteral("the sample school has no class"));
        // Keeps at most `ClassSize` ids of that class, in the order `classPupilIds` returns.
        return documents::classPupilIds(session, q.value(0).toInt(), q.value(1).toString()).mid(0, ClassSize);
    }

    // One pupil's form 1 as the 個人分印刷 button makes it: the template
    // opened, filled from the register and rendered for the preview.
    void previewForm(const QVariant &pupil)
    {
        // The lambda captures `pupil` by reference, which is valid because the sheet ends with
        // this function. The preview callback ignores its path, so nothing is shown, and no print
        // hook is given.
        documents::TemplateSheetTarget sheet(session, school, SheetDocument::Youroku1, programFolder,
                                             [&pupil] { return pupil; }, {.preview = [](const QString &) {}, .print = {}});
        // Each timed preview pays for all four steps, including opening and closing the template.
        sheet.open();
        sheet.fillCurrent();
        sheet.preview();
        sheet.close();
    }

    // The pupils' forms into one PDF, as 学級全員分を１つの PDF に保存 does;
    // `workbooks` (when given) keeps the filled workbooks.
    void formsToPdf(const QVariantList &pupils, const QString &pdf, const QString &workbooks = {})
    {
        documents::PupilIdList list(pupils);
        // The sheet asks the lambda for `list.current()`, so it fills whichever pupil the list
        // stands on while `runWholeListToPdf` works through it.
        documents::TemplateSheetTarget sheet(session, school, SheetDocument::Youroku1, programFolder,
                                             [&list] { return list.current(); }, {});
        sheet.setKeptOutput(pdf, workbooks);
        documents::runWholeListToPdf(SheetDocument::Youroku1, list, sheet);
    }
};

// soffice as anyone would run it by hand, with the profile given.
void plainConversion(const QString &workbook, const QString &outDir, const QString &profile)
{
    // Each call starts a new process, so every conversion pays a full engine start.
    // `UserInstallation` takes the profile folder as a file URL, and a folder that does not exist
    // yet is created as a new profile.
    QProcess process;
    process.start(SpreadsheetEngine::instance().program(),
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), outDir, workbook});
    // Waits up to five minutes for the conversion to end.
    process.waitForFinished(300000);
}

void ratio(const QString &what, double ms, double againstMs, double target = 0)
{
    // For example, 1150 ms against 1000 ms gives 1.15, which passes a target of 1.15 because the
    // check is ≤.
    const double r = ms / againstMs;
    QString line = QStringLiteral("%1: %2 ms / %3 ms = %4 ×").arg(what).arg(ms, 0, 'f', 0).arg(againstMs, 0, 'f', 0).arg(r, 0, 'f', 2);
    // With no target given, the line shows the ratio without an ok or MISSED verdict.
    if (target > 0)
        line += QStringLiteral(" (target ≤ %1 ×) %2").arg(target, 0, 'f', 2).arg(r <= target ? QStringLiteral("ok") : QStringLiteral("MISSED"));
    note(line);
}

// The floor of the resident path: LibreOffice kept running and driven
// through UNO by the helper alone, converting a workbook as it is, with
// nothing of Pelmora's filling or checking.
struct ResidentFloor
{
    // Gets its own profile under `folder`, apart from the engine the program uses.
    ResidentEngine engine;
    QString folder;

    explicit ResidentFloor(const QString &dir) : folder(dir)
    {
        QDir().mkpath(folder);
        engine.start(SpreadsheetEngine::instance().program(),
                     std::make_unique<EngineProfile>(QDir(folder).filePath(QStringLiteral("profile"))), folder,
                     SpreadsheetEngine::instance().fontConfigFile(), 60000, nullptr);
    }
    void convert(const QString &workbook, int n)
    {
        // Each number gets its own output file (`floor-0.pdf`, `floor-1.pdf`…), so runs never
        // write into the same PDF.
        engine.convert(workbook, QDir(folder).filePath(QStringLiteral("floor-%1.pdf").arg(n)),
                       QStringLiteral("calc_pdf_Export"), 60000, nullptr);
    }
};

} // namespace

void runSheetPdf()
{
    note(QStringLiteral("\n== spreadsheet documents (LibreOffice headless, built-in 指導要録 form 1) =="));
    SheetSchool school;
    const QVariantList pupils = school.classPupils();
    const QDir dir(school.dir.path());
    SpreadsheetEngine &engine = SpreadsheetEngine::instance();
    // Switches the resident engine off so the cold section starts a process for each call, as the
    // command line does.
    engine.setResident(false);

    // The filled workbook of the first pupil as the engine gets it: the
    // form and DATA alone (the --xlsx copy keeps every sheet).
    const QString kept = dir.filePath(QStringLiteral("kept"));
    // This run exists to keep the filled workbook; the next lines read `youroku-001.xlsx` from the
    // `kept` folder.
    school.formsToPdf(pupils.mid(0, 1), dir.filePath(QStringLiteral("first.pdf")), kept);
    const QString printed = dir.filePath(QStringLiteral("printed.xlsx"));
    // `printed.xlsx` is the single input for both the plain and the floor conversions, so every
    // floor converts the same workbook.
    TemplateBook::open(QDir(kept).filePath(QStringLiteral("youroku-001.xlsx")))->savePrinted(printed, {QStringLiteral("DATA")});

    note(QStringLiteral("-- cold: one engine start a call, as the command line runs"));
    int fresh = 0;
    // Each call returns a new folder (`fresh-profile-1`, `-2`, …), so every timed plain run has to
    // create its profile.
    const auto freshProfile = [&] { return dir.filePath(QStringLiteral("fresh-profile-%1").arg(++fresh)); };
    const QString keptProfile = dir.filePath(QStringLiteral("plain-profile"));
    plainConversion(printed, dir.filePath(QStringLiteral("plain")), keptProfile);   // makes its profile, untimed
    // Each cold figure is the median of 3 runs.
    const double plainFreshMs = medianMs(3, [&] { plainConversion(printed, dir.filePath(QStringLiteral("plain")), freshProfile()); });
    report(QStringLiteral("plain soffice --convert-to pdf, fresh profile"), plainFreshMs);
    const double plainKeptMs = medianMs(3, [&] { plainConversion(printed, dir.filePath(QStringLiteral("plain")), keptProfile); });
    report(QStringLiteral("plain soffice --convert-to pdf, kept profile"), plainKeptMs);
    school.formsToPdf(pupils.mid(0, 1), dir.filePath(QStringLiteral("cold.pdf")));   // the user's profile made, untimed
    const double coldMs = medianMs(3, [&] { school.formsToPdf(pupils.mid(0, 1), dir.filePath(QStringLiteral("cold.pdf"))); });
    report(QStringLiteral("one form 1 from the register to its PDF, cold"), coldMs);
    // Only the fresh-profile comparison carries a target (1.15 ×); the kept-profile ratio is
    // reported without one.
    ratio(QStringLiteral("cold form against plain with a fresh profile"), coldMs, plainFreshMs, 1.15);
    ratio(QStringLiteral("cold form against plain with a kept profile"), coldMs, plainKeptMs);
    // A single run of the whole class, since every form goes through a cold engine.
    const double coldClassMs = medianMs(1, [&] { school.formsToPdf(pupils, dir.filePath(QStringLiteral("class-cold.pdf"))); });
    report(QStringLiteral("a class of %1 forms into one PDF, cold").arg(pupils.size()), coldClassMs);

    note(QStringLiteral("-- resident: one engine kept running, as the desktop program runs"));
    // From here on the program keeps one engine running; the untimed preview below starts it.
    engine.setResident(true);
    school.previewForm(pupils.first());   // starts the engine, untimed
    ResidentFloor floor(dir.filePath(QStringLiteral("floor")));
    // The untimed conversion to `floor-0.pdf` warms the floor engine before its medians.
    floor.convert(printed, 0);
    int n = 0;
    // `n` keeps growing through the floor's class run as well, so no output file is reused.
    const double floorMs = medianMs(5, [&] { floor.convert(printed, ++n); });
    report(QStringLiteral("resident LibreOffice through UNO alone, one form"), floorMs);
    const double residentMs = medianMs(5, [&] { school.previewForm(pupils.first()); });
    report(QStringLiteral("one form 1 from the register to the preview's PDF"), residentMs, 350);
    ratio(QStringLiteral("one form against the resident floor"), residentMs, floorMs);
    const double floorClassMs = medianMs(1, [&] {
        for (int i = 0; i < pupils.size(); ++i)
            floor.convert(printed, ++n);
    });
    // The floor's class figure is already taken, and the floor engine is not used after this.
    floor.engine.end();
    report(QStringLiteral("resident LibreOffice through UNO alone, %1 forms").arg(pupils.size()), floorClassMs);
    const double classMs = medianMs(1, [&] { school.formsToPdf(pupils, dir.filePath(QStringLiteral("class.pdf"))); });
    report(QStringLiteral("a class of %1 forms into one PDF").arg(pupils.size()), classMs, 4500);
    ratio(QStringLiteral("%1 forms against the resident floor").arg(pupils.size()), classMs, floorClassMs);
    // Leaves the engine non-resident for whatever runs after this benchmark.
    engine.setResident(false);
}

} // namespace pelmora::bench
