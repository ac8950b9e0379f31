/*
 * Measures report forms of a 1,200-pupil sample school printed to PDF, against a reference that
 * draws the same lines, texts and pictures straight with QPdfWriter, and times two year-end steps.
 * For each form, runFormPdf fills a fresh data folder and runs an "ops" child once to lay the form
 * out and serialize its page content. It then starts reference and engine children in turn, Runs
 * times each. Every child is this program started with "--roster-child", so its memory figures
 * from /proc belong to one side only. Each measured child prints five figures, which measure
 * parses; times are judged by the fastest run and memory by the median.
 */
#include "RosterBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "app/settings/KihonSettings.h"
#include "data/school/SchoolInfo.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "reports/engine/JpegPassThrough.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "data/engine/QueryRows.h"
#include "records/PhotoFit.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/Report.h"
#include "yearend/DiplomaNumbering.h"
#include "groups/NewClassAssignment.h"
#include "sample/DemoSchool.h"
#include "sample/SamplePhotos.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <ctime>

namespace pelmora::bench {

namespace {

// The pupil count filled into every sample school and shown in the notes.
constexpr int Pupils = 1200;
// The number of child processes per side in runFormPdf, and the number of runs in
// measureNewClasses.
constexpr int Runs = 5;

// A portrait for every pupil, as the photo list of a school that has taken
// its photos prints them.
void addEveryPhoto(DataSession &session)
{
    // All ids are collected before any photo is written, so no write happens while this query is
    // being walked.
    QSqlQuery pupils = session.exec(QStringLiteral("SELECT STUDENT_ID, SEX FROM student_mst"));
    QList<std::pair<QVariant, bool>> ids;
    while (nextRow(pupils))
        ids.append({pupils.value(0), pupils.value(1).toBool()});
    for (const auto &[id, boy] : ids)
        writePupilPhoto(session, id, storedPhoto(sample::samplePortrait(boy, quint32(id.toInt()))));
}

void fillSampleSchool(const ConnectionSettings &settings, bool everyPhoto = false)
{
    DataSession session(QStringLiteral("bench-roster-fill"));
    session.configure(settings);
    fillDemoSchool(session, Pupils);
    if (everyPhoto)
        addEveryPhoto(session);
}

// Resident and peak memory of this process, in KiB, from /proc.
qint64 statusKiB(const char *field)
{
    // Linux only. The function returns 0 when the file cannot be read or the field is absent, so
    // the figures then come out as 0.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// Sets the peak back to what is resident now, so the peak that follows is
// that of the measured work.
void resetPeak()
{
    // Writing "5" to clear_refs resets the process's peak RSS to the current RSS. If the file
    // cannot be opened, the later peak includes everything done before.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double cpuMs()
{
    // CPU time of the whole process, across all its threads, in milliseconds.
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Both sides open the typefaces before they are measured.
void warmUpFonts()
{
    // Drawing once in each report family loads the typefaces before resetPeak and the timer start,
    // so neither side pays for it.
    QImage image(64, 64, QImage::Format_RGB32);
    QPainter painter(&image);
    for (const QString &family : {kMinchoFamily, kProportionalMinchoFamily}) {
        painter.setFont(layoutFont(reportFont(12, family)));
        painter.drawText(QPointF(0, 20), QStringLiteral("児童名簿 0123"));
    }
}

// The reference's input: the texts and rules of every page of the roster.
struct PlainPage
{
    // The lists run in parallel: lines with lineWidths; baselines with texts and fonts;
    // imageTargets with images and storedImages. drawStraight indexes each group by one index, so
    // the lists of a group must stay the same length.
    QList<QLineF> lines;
    QList<qreal> lineWidths;
    QList<QPointF> baselines;
    QStringList texts;
    QList<qint32> fonts; // into the font table
    QList<QRectF> imageTargets;
    QList<QImage> images;          // null for a stored picture
    QList<QByteArray> storedImages; // the stored bytes (a photo's JPEG), else empty
};

struct PlainRoster
{
    // Each distinct font appears once, and pages refer to it by its position here.
    QList<QFont> fonts;
    QList<PlainPage> pages;
    bool landscape = false;
};

QDataStream &operator<<(QDataStream &out, const PlainPage &p)
{
    // Writes the fields in the same order that operator>> reads them, so the two must change
    // together.
    return out << p.lines << p.lineWidths << p.baselines << p.texts << p.fonts << p.imageTargets << p.images
               << p.storedImages;
}

QDataStream &operator>>(QDataStream &in, PlainPage &p)
{
    return in >> p.lines >> p.lineWidths >> p.baselines >> p.texts >> p.fonts >> p.imageTargets >> p.images
              >> p.storedImages;
}

// The form of the catalog the measured side prints, over the whole school
// or as its options ("--club", "7") narrow it.
std::unique_ptr<Report> makeForm(DataSession &session, const QString &form, const QStringList &options)
{
    QHash<QString, QString> named;
    // Options are read in pairs, and an odd last one is dropped. For example, {"--club", "7"}
    // gives named["--club"] = "7".
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        named.insert(options.at(i), options.at(i + 1));
    return reportKind(form).make({session, SchoolInfo::read(session), named});
}

void writeRosterOps(DataSession &session, const QString &fileName, const QString &form, const QStringList &options)
{
    const std::unique_ptr<Report> report = makeForm(session, form, options);
    ReportDocument document(*report);
    document.restart();
    PlainRoster roster;
    // The orientation is kept so the reference page has the same layout as the engine's.
    roster.landscape = report->page().setup().orientation == PageOrientation::Landscape;
    while (!document.finished()) {
        // layoutNextPage lays out one page and returns what page() needs to hand back its content.
        // The loop ends when the document reports finished().
        const PageContent &content = document.page(document.layoutNextPage());
        PlainPage page;
        for (const LineOp &op : content.opsOf<LineOp>()) {
            page.lines << op.line;
            page.lineWidths << op.width;
        }
        for (const TextOp &op : content.opsOf<TextOp>()) {
            page.baselines << op.baseline;
            page.texts << op.text;
            // Fonts are found again by equality with a linear search, so a roster with few fonts
            // stores each one once.
            qsizetype font = roster.fonts.indexOf(op.font);
            if (font < 0) {
                roster.fonts << op.font;
                font = roster.fonts.size() - 1;
            }
            page.fonts << qint32(font);
        }
        for (const ImageOp &op : content.opsOf<ImageOp>()) {
            page.imageTargets << op.target;
            page.images << op.image;
            page.storedImages << op.stored.bytes;
        }
        roster.pages << page;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("cannot write %1").arg(fileName));
    QDataStream out(&file);
    // The header order (fonts, landscape, page count, then pages) must match readRosterOps.
    out << roster.fonts << roster.landscape << qint32(roster.pages.size());
    for (const PlainPage &page : roster.pages)
        out << page;
}

PlainRoster readRosterOps(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("cannot read %1").arg(fileName));
    QDataStream in(&file);
    PlainRoster roster;
    qint32 count = 0;
    in >> roster.fonts >> roster.landscape >> count;
    // The list is sized from the stored count and then filled page by page.
    roster.pages.resize(count);
    for (PlainPage &page : roster.pages)
        in >> page;
    return roster;
}

// The same texts, rules and pictures, straight onto the PDF writer; stored
// JPEG photos are carried into the file as they are.
int drawStraight(const PlainRoster &roster, const QString &pdf)
{
    // The PDF is written into memory first, because passThrough.embed works on the whole finished
    // bytes before they reach the file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    JpegPassThrough passThrough;
    QPdfWriter writer(&buffer);
    // At 96 dpi with zero margins, the painter's coordinates are 96 units to the inch from the
    // page corner.
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4),
                                     roster.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool first = true;
    for (const PlainPage &page : roster.pages) {
        // A new page is started before every page except the first.
        if (!first)
            writer.newPage();
        first = false;
        // Rules are drawn first, then pictures, then texts, so text lies on top.
        for (qsizetype i = 0; i < page.lines.size(); ++i) {
            QPen pen(Qt::black, page.lineWidths.at(i));
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(page.lines.at(i));
        }
        for (qsizetype i = 0; i < page.images.size(); ++i) {
            const QByteArray &stored = page.storedImages.at(i);
            // A page picture without stored bytes is drawn as decoded. Stored JPEG bytes go
            // through passThrough, and if draw returns false they are decoded with
            // QImage::fromData and drawn instead.
            if (stored.isEmpty())
                painter.drawImage(page.imageTargets.at(i), page.images.at(i));
            else if (!passThrough.draw(painter, page.imageTargets.at(i), stored))
                painter.drawImage(page.imageTargets.at(i), QImage::fromData(stored));
        }
        painter.setPen(Qt::black);
        for (qsizetype i = 0; i < page.texts.size(); ++i) {
            painter.setFont(roster.fonts.at(page.fonts.at(i)));
            painter.drawText(page.baselines.at(i), page.texts.at(i));
        }
    }
    // The painter is ended first so the buffer holds the whole PDF before embedding.
    painter.end();
    QFile file(pdf);
    if (!file.open(QIODevice::WriteOnly) || file.write(passThrough.embed(bytes)) < 0)
        throw Error(QStringLiteral("cannot write %1").arg(pdf));
    // The count comes from the roster's pages, the same number of newPage calls plus one.
    return int(roster.pages.size());
}

struct ChildFigures
{
    // The fields follow the order of the five figures a measured child prints.
    double ms = 0;
    double cpuMs = 0;
    qint64 growthKiB = 0; // peak above the memory at the start of the work
    qint64 peakKiB = 0;   // peak of the whole process
    int pages = 0;
};

QStringList runChild(const QString &program, const QStringList &args)
{
    QProcess child;
    child.start(program, QStringList{QStringLiteral("--roster-child")} + args);
    // A child gets five minutes. A timeout or a nonzero exit throws with the child's stderr and
    // its side, args.first().
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        throw Error(QStringLiteral("roster child (%1) failed: %2")
                        .arg(args.first(), QString::fromLocal8Bit(child.readAllStandardError())));
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(u' ');
}

ChildFigures measure(const QString &program, const QStringList &args)
{
    const QStringList f = runChild(program, args);
    // Exactly five figures are expected: wall ms, CPU ms, growth KiB, peak KiB and pages.
    if (f.size() != 5)
        throw Error(QStringLiteral("roster child (%1) said: %2").arg(args.first(), f.join(u' ')));
    return {f.at(0).toDouble(), f.at(1).toDouble(), f.at(2).toLongLong(), f.at(3).toLongLong(), f.at(4).toInt()};
}

// The least time of the runs: a shared machine only ever adds to a run's
// time, never takes from it, so the fastest run is the nearest to the work's
// own cost; both sides are taken alike.
template <typename T>
T bestBy(const std::vector<ChildFigures> &runs, T ChildFigures::*field)
{
    // runs must not be empty; with ties, min_element keeps the first run.
    const auto fastest = std::min_element(runs.begin(), runs.end(),
                                          [field](const auto &a, const auto &b) { return a.*field < b.*field; });
    return (*fastest).*field;
}

template <typename T>
T medianBy(std::vector<ChildFigures> runs, T ChildFigures::*field)
{
    // Sorts a copy. With the 5 runs the middle is index 2; with an even count the upper middle one
    // is taken.
    std::sort(runs.begin(), runs.end(), [field](const auto &a, const auto &b) { return a.*field < b.*field; });
    return runs.at(runs.size() / 2).*field;
}

QString ratioLine(const QString &what, double engine, double reference, const QString &unit,
                  const QString &form = QStringLiteral("roster report"), double target = 1.5)
{
    // A reference of 0 gives a ratio of 0, which then counts as "ok".
    const double ratio = reference > 0 ? engine / reference : 0;
    // arg fills the lowest placeholder first: what goes to %1, left-aligned in 22 places; engine
    // to %2; reference to %3; unit to %4; ratio to %5. The pair of strings goes to %6 and %7, and
    // target to %8. Milliseconds get one decimal and other units none.
    return QStringLiteral("%1: %7 %2 %4, reference %3 %4  (%5 x, target %8 x  %6)")
        .arg(what, -22)
        .arg(engine, 0, 'f', unit == QLatin1String("ms") ? 1 : 0)
        .arg(reference, 0, 'f', unit == QLatin1String("ms") ? 1 : 0)
        .arg(unit)
        .arg(ratio, 0, 'f', 2)
        .arg(ratio <= target ? QStringLiteral("ok") : QStringLiteral("MISSED"), form)
        .arg(target, 0, 'f', 1);
}

} // namespace

bool isRosterChild(const QStringList &args)
{
    // Six arguments are needed: the program, the flag, the side and three more. An example is
    // "prog --roster-child ops DATA OPS roster".
    return args.size() >= 6 && args.at(1) == QLatin1String("--roster-child");
}

// "--roster-child ops DATADIR OPSFILE FORM [OPTION VALUE]...": lays the
// form (of the catalog, "roster" or "photos") out once and keeps its texts,
// rules and pictures for the reference.
// "--roster-child engine DATADIR PDFFILE FORM": the report, from the data
// to the PDF file. "--roster-child reference OPSFILE PDFFILE FORM": the kept
// texts, rules and pictures straight to the PDF file.
int runRosterChild(const QStringList &args)
{
    const QString side = args.at(2);
    const QStringList options = args.mid(6);
    // Every side installs and warms the fonts before its measured span.
    installReportFonts();
    warmUpFonts();
    if (side == QLatin1String("ops")) {
        DataSession session(QStringLiteral("bench-roster"));
        session.configure(localBenchData(args.at(3)));
        writeRosterOps(session, args.at(4), args.at(5), options);
        return 0;
    }

    // Loading is done before the timer: the engine side opens its database, and the reference side
    // reads its ops file. Neither load is counted in time, and the reference's load stays outside
    // its growth figure.
    DataSession session(QStringLiteral("bench-roster"));
    PlainRoster pages;
    if (side == QLatin1String("engine")) {
        session.configure(localBenchData(args.at(3)));
        session.database(); // a report window finds its session open
    } else {
        pages = readRosterOps(args.at(3));
    }
    // The peak is reset before the resident size is read, so peak − before is the memory the work
    // itself took.
    resetPeak();
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuMs();
    int written = 0;
    if (side == QLatin1String("engine")) {
        written = writePdf(*makeForm(session, args.at(5), options), args.at(4));
    } else {
        written = drawStraight(pages, args.at(4));
    }
    const double cpu = cpuMs() - cpuBefore;
    const double ms = timer.nsecsElapsed() / 1e6;
    const qint64 peak = statusKiB("VmHWM:");
    // The order of these figures must match what measure parses.
    QTextStream(stdout) << QString::number(ms, 'f', 1) << ' ' << QString::number(cpu, 'f', 1) << ' '
                        << peak - before << ' ' << peak << ' ' << written << Qt::endl;
    return 0;
}

namespace {

// The club of the sample school with the most enrolled members.
QString largestClub(const QString &dataPath)
{
    DataSession session(QStringLiteral("bench-club"));
    session.configure(localBenchData(dataPath));
    // Ties in member count go to the lowest CLUB_ID. If no pupil has a club, an error is thrown.
    QSqlQuery q = session.exec(QStringLiteral("SELECT CLUB_ID, COUNT(*) FROM student_mst WHERE CLUB_ID IS NOT NULL\n"
                                              "GROUP BY CLUB_ID ORDER BY COUNT(*) DESC, CLUB_ID"));
    if (!nextRow(q))
        throw Error(QStringLiteral("the sample school has no club members"));
    return q.value(0).toString();
}

// One form to PDF against the reference: `label` names it in the lines,
// `target` is the time ratio it must keep. A club list prints the largest
// club.
void runFormPdf(const QString &benchProgram, const QString &form, const QString &label, double target,
                bool everyPhoto)
{
    // The directory and everything in it is removed when this function returns, unless the keep
    // variable is set.
    QTemporaryDir dir;
    // PELMORA_BENCH_KEEP=1 keeps the data and files, to run a child again
    // under a profiler.
    if (qEnvironmentVariableIsSet("PELMORA_BENCH_KEEP")) {
        dir.setAutoRemove(false);
        note(QStringLiteral("kept in %1").arg(dir.path()));
    }
    const QString dataPath = dir.filePath(QStringLiteral("data"));
    fillSampleSchool(localBenchData(dataPath), everyPhoto);
    QStringList options;
    if (form == QLatin1String("club"))
        options << QStringLiteral("--club") << largestClub(dataPath);
    const QString ops = dir.filePath(QStringLiteral("form.ops"));
    // The ops child runs once and is not measured; its output is ignored.
    runChild(benchProgram, QStringList{QStringLiteral("ops"), dataPath, ops, form} + options);

    const QString referencePdf = dir.filePath(QStringLiteral("reference.pdf"));
    const QString enginePdf = dir.filePath(QStringLiteral("engine.pdf"));
    std::vector<ChildFigures> engineRuns, referenceRuns;
    // The reference and engine runs alternate, so a slow spell of the machine tends to fall on
    // both sides.
    for (int i = 0; i < Runs; ++i) {
        referenceRuns.push_back(measure(benchProgram, QStringList{QStringLiteral("reference"), ops, referencePdf, form} + options));
        engineRuns.push_back(measure(benchProgram, QStringList{QStringLiteral("engine"), dataPath, enginePdf, form} + options));
    }
    // The page counts come from each side's first run.
    note(QStringLiteral("pages: %4 %1, reference %2; %3 runs of each side, each in a process of its own, "
                        "in turn; times: the fastest run, memory: the median")
             .arg(engineRuns.front().pages)
             .arg(referenceRuns.front().pages)
             .arg(Runs)
             .arg(label));
    note(ratioLine(QStringLiteral("time (wall)"), bestBy(engineRuns, &ChildFigures::ms),
                   bestBy(referenceRuns, &ChildFigures::ms), QStringLiteral("ms"), label, target));
    note(ratioLine(QStringLiteral("time (CPU)"), bestBy(engineRuns, &ChildFigures::cpuMs),
                   bestBy(referenceRuns, &ChildFigures::cpuMs), QStringLiteral("ms"), label, target));
    note(QStringLiteral("%1: %4 %2 ms, reference %3 ms (a slow moment of the machine shows here)")
             .arg(QStringLiteral("median time (wall)"), -22)
             .arg(medianBy(engineRuns, &ChildFigures::ms), 0, 'f', 1)
             .arg(medianBy(referenceRuns, &ChildFigures::ms), 0, 'f', 1)
             .arg(label));
    note(ratioLine(QStringLiteral("peak memory"), double(medianBy(engineRuns, &ChildFigures::peakKiB)),
                   double(medianBy(referenceRuns, &ChildFigures::peakKiB)), QStringLiteral("KiB"), label));
    note(QStringLiteral("%1: %4 %2 KiB, reference %3 KiB (the reference's texts are loaded before)")
             .arg(QStringLiteral("memory taken by the work"), -22)
             .arg(medianBy(engineRuns, &ChildFigures::growthKiB))
             .arg(medianBy(referenceRuns, &ChildFigures::growthKiB))
             .arg(label));
    // Both PDFs are overwritten on each run, so the sizes are those of the last runs, in whole
    // KiB.
    note(QStringLiteral("%1: %4 %2 KiB, reference %3 KiB")
             .arg(QStringLiteral("PDF size"), -22)
             .arg(QFileInfo(enginePdf).size() / 1024)
             .arg(QFileInfo(referencePdf).size() / 1024)
             .arg(label));
}

// The diploma numbers of the sample school's top grade (200 pupils), which
// the completion notice then prints.
void measureDiplomaNumbering(const ConnectionSettings &settings)
{
    DataSession session(QStringLiteral("bench-diploma"));
    session.configure(settings);
    const int topGrade = SchoolInfo::read(session).topGrade();
    int start = 1;
    report(QStringLiteral("diploma numbering, top grade of 1,200 pupils"),
           medianMs(5, [&] { DiplomaNumbering(session).run(topGrade, start += 1000); }), 100);
}

// 新組確定 over one grade of the sample school (200 pupils), each run after
// giving every pupil of the grade a 新組 other than its class.
void measureNewClasses(const ConnectionSettings &settings)
{
    DataSession session(QStringLiteral("bench-newclass"));
    session.configure(settings);
    constexpr int Grade = 2;
    const int pupils = session.scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE GAKUNEN = :G"),
                                      {{QStringLiteral(":G"), Grade}}).toInt();
    std::vector<double> runs;
    for (int i = 0; i < Runs; ++i) {
        // Resetting before each run gives apply the same work each time. Class '1' gets '2' and
        // any other class gets '1', so no pupil with a class keeps it.
        session.exec(QStringLiteral("UPDATE student_mst SET NEWCLASS = CASE WHEN CLASS = '1' THEN '2' ELSE '1' END\n"
                                    "WHERE GAKUNEN = :G"),
                     {{QStringLiteral(":G"), Grade}});
        // Only the apply call is timed; the reset stays outside. With five runs, the reported
        // median is the third after sorting.
        runs.push_back(medianMs(1, [&] { newClassAssignment::apply(session, Grade); }));
    }
    std::sort(runs.begin(), runs.end());
    report(QStringLiteral("新組確定, a grade of %1 pupils (median of %2)").arg(pupils).arg(Runs), runs.at(runs.size() / 2),
           100);
}

} // namespace

void runRosterPdf(const QString &benchProgram)
{
    note(QStringLiteral("\n== student roster to PDF (1,200 pupils) =="));
    runFormPdf(benchProgram, QStringLiteral("roster"), QStringLiteral("roster report"), 1.5, false);
    // The school-wide lists, each in its first variant (addresses; this year's groups).
    const struct { const char *name, *label, *heading; } lists[] = {
        {"district", "district roster", "district roster"},
        {"walking", "walking-group roster", "walking-group roster"},
        {"completion", "completion notice", "completion notice"},
        {"cleaning", "cleaning roster", "cleaning-group roster"},
        {"club", "club list", "club member list (the largest club)"},
    };
    for (const auto &list : lists) {
        note(QStringLiteral("\n== %1 to PDF (1,200 pupils) ==").arg(QLatin1String(list.heading)));
        runFormPdf(benchProgram, QLatin1String(list.name), QLatin1String(list.label), 1.5, false);
    }
    note(QStringLiteral("\n== year-end step of the sample school =="));
    // A fresh school in its own folder, since each runFormPdf removed its data folder when it
    // returned.
    QTemporaryDir dir;
    const QString dataPath = dir.filePath(QStringLiteral("data"));
    fillSampleSchool(localBenchData(dataPath));
    measureDiplomaNumbering(localBenchData(dataPath));
    measureNewClasses(localBenchData(dataPath));
}

void runPhotoListPdf(const QString &benchProgram)
{
    note(QStringLiteral("\n== photo list to PDF (1,200 pupils, each with a photo) =="));
    // The photo list has a looser target of 2.0, and its school is filled with a photo for every
    // pupil.
    runFormPdf(benchProgram, QStringLiteral("photos"), QStringLiteral("photo list"), 2.0, true);
}

void writeSampleHome(const QString &home)
{
    QDir().mkpath(home);
    KihonSettings settings(home);
    // The table is created before the first record is written, and the data folder exists before
    // the school is filled into it.
    settings.CreateKihonTable();
    KihonRecord record = KihonRecord::firstStart(QDir(home).filePath(QStringLiteral("data")));
    QDir().mkpath(record.dataPath);
    settings.write(record);
    fillSampleSchool(record.toConnectionSettings());
    note(QStringLiteral("demo school of %1 pupils written to %2").arg(Pupils).arg(home));
}

} // namespace pelmora::bench
