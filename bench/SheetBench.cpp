#include "SheetBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "classwork/documents/ClassPupilIds.h"
#include "classwork/documents/TemplateSheetTarget.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/engine/QueryRows.h"
#include "data/school/SchoolInfo.h"
#include "spreadsheet/SpreadsheetEngine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUrl>

namespace pelmora::bench {

namespace {

constexpr int ClassSize = 35;
constexpr int SchoolPupils = 600;

// The sample school in a local database, with the built-in form-1 template
// in its program folder.
struct SheetSchool
{
    QTemporaryDir dir;
    DataSession session{QStringLiteral("bench-sheets")};
    SchoolInfo school;
    QString programFolder;

    SheetSchool()
    {
        session.configure(localBenchData(dir.filePath(QStringLiteral("data"))));
        fillDemoSchool(session, SchoolPupils);
        school = SchoolInfo::read(session);
        programFolder = dir.filePath(QStringLiteral("program"));
        QDir().mkpath(programFolder);
        QFile::copy(QStringLiteral(PELMORA_TEMPLATE_DIR "/youroku.xlsx"),
                    QDir(programFolder).filePath(QStringLiteral("youroku.xlsx")));
    }

    // The first ClassSize pupils of the largest class, in attendance order.
    QVariantList classPupils()
    {
        QSqlQuery q = session.exec(QStringLiteral("SELECT GAKUNEN, CLASS FROM student_mst WHERE GAKUNEN <> 9\n"
                                                  "GROUP BY GAKUNEN, CLASS ORDER BY COUNT(*) DESC, GAKUNEN, CLASS"));
        if (!nextRow(q))
            throw Error(QStringLiteral("the sample school has no class"));
        return documents::classPupilIds(session, q.value(0).toInt(), q.value(1).toString()).mid(0, ClassSize);
    }

    // One pupil's form 1 as the 個人分印刷 button makes it: the template
    // opened, filled from the register and rendered for the preview.
    void previewForm(const QVariant &pupil)
    {
        documents::TemplateSheetTarget sheet(session, school, SheetDocument::Youroku1, programFolder,
                                             [&pupil] { return pupil; }, {.preview = [](const QString &) {}, .print = {}});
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
        documents::TemplateSheetTarget sheet(session, school, SheetDocument::Youroku1, programFolder,
                                             [&list] { return list.current(); }, {});
        sheet.setKeptOutput(pdf, workbooks);
        documents::runWholeListToPdf(SheetDocument::Youroku1, list, sheet);
    }
};

// soffice as anyone would run it by hand, with its own profile.
void plainConversion(const QString &workbook, const QString &outDir, const QString &profile)
{
    QProcess process;
    process.start(SpreadsheetEngine::instance().program(),
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), outDir, workbook});
    process.waitForFinished(300000);
}

void ratio(const QString &what, double ms, double againstMs, double target)
{
    const double r = ms / againstMs;
    note(QStringLiteral("%1: %2 ms / %3 ms = %4 × (target ≤ %5 ×) %6")
             .arg(what)
             .arg(ms, 0, 'f', 0)
             .arg(againstMs, 0, 'f', 0)
             .arg(r, 0, 'f', 2)
             .arg(target, 0, 'f', 1)
             .arg(r <= target ? QStringLiteral("ok") : QStringLiteral("MISSED")));
}

} // namespace

void runSheetPdf()
{
    note(QStringLiteral("\n== spreadsheet documents (LibreOffice headless, built-in 指導要録 form 1) =="));
    SheetSchool school;
    const QVariantList pupils = school.classPupils();
    const QDir dir(school.dir.path());
    // The filled workbook the plain conversion gets: the first pupil's, as
    // the module fills it.
    const QString kept = dir.filePath(QStringLiteral("kept"));
    school.formsToPdf(pupils.mid(0, 1), dir.filePath(QStringLiteral("first.pdf")), kept);
    const QString one = QDir(kept).filePath(QStringLiteral("youroku-001.xlsx"));
    const QString plainProfile = dir.filePath(QStringLiteral("plain-profile"));
    // Both sides once untimed: each makes its profile on its first start.
    plainConversion(one, dir.filePath(QStringLiteral("plain")), plainProfile);
    school.previewForm(pupils.first());

    const double plainMs = medianMs(3, [&] { plainConversion(one, dir.filePath(QStringLiteral("plain")), plainProfile); });
    report(QStringLiteral("plain soffice --convert-to pdf, one filled workbook"), plainMs);
    const double moduleMs = medianMs(3, [&] { school.previewForm(pupils.first()); });
    report(QStringLiteral("one pupil's form 1, from the register to the preview's PDF"), moduleMs);
    ratio(QStringLiteral("one form through the module against plain"), moduleMs, plainMs, 1.5);

    const double classMs = medianMs(1, [&] { school.formsToPdf(pupils, dir.filePath(QStringLiteral("class.pdf"))); });
    report(QStringLiteral("a class of %1 forms into one PDF").arg(pupils.size()), classMs);
    ratio(QStringLiteral("%1 forms against one").arg(pupils.size()), classMs, moduleMs, 4.0);
}

} // namespace pelmora::bench
