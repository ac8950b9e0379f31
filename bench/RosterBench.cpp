#include "RosterBench.h"

#include "BenchReport.h"

#include "app/settings/KihonSettings.h"
#include "data/school/SchoolInfo.h"
#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/roster/RosterReport.h"
#include "groups/NewClassAssignment.h"
#include "sample/DemoSchool.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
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

constexpr int Pupils = 1200;
constexpr int Runs = 5;
const QString DataKey = QStringLiteral("quorvalent");

ConnectionSettings localData(const QString &dataPath)
{
    ConnectionSettings s;
    s.type = EngineType::Local;
    s.dataPath = dataPath;
    s.dataKey = DataKey;
    return s;
}

void fillSampleSchool(const ConnectionSettings &settings)
{
    DataSession session(QStringLiteral("bench-roster-fill"));
    session.configure(settings);
    SchemaRoutine(session).run();
    // The school year is fixed, so the pages compare across runs.
    sample::DemoSchool(session, {Pupils, false, 2026, 7737}).run();
}

// Resident and peak memory of this process, in KiB, from /proc.
qint64 statusKiB(const char *field)
{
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
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Both sides open the typefaces before they are measured.
void warmUpFonts()
{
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
    QList<QLineF> lines;
    QList<qreal> lineWidths;
    QList<QPointF> baselines;
    QStringList texts;
    QList<qint32> fonts; // into the font table
};

struct PlainRoster
{
    QList<QFont> fonts;
    QList<PlainPage> pages;
};

QDataStream &operator<<(QDataStream &out, const PlainPage &p)
{
    return out << p.lines << p.lineWidths << p.baselines << p.texts << p.fonts;
}

QDataStream &operator>>(QDataStream &in, PlainPage &p)
{
    return in >> p.lines >> p.lineWidths >> p.baselines >> p.texts >> p.fonts;
}

// The form a child draws: "roster", or a catalog form by name with its
// options after it ("club --club 3").
std::unique_ptr<Report> makeForm(DataSession &session, const QStringList &form)
{
    if (form.isEmpty() || form.first() == QLatin1String("roster"))
        return std::make_unique<RosterReport>(session, SchoolInfo::read(session));
    ReportRequest request{session, SchoolInfo::read(session), {}};
    for (qsizetype i = 1; i + 1 < form.size(); i += 2)
        request.options.insert(form.at(i), form.at(i + 1));
    return reportKind(form.first()).make(request);
}

void writeRosterOps(DataSession &session, const QString &fileName, const QStringList &form)
{
    const std::unique_ptr<Report> report = makeForm(session, form);
    ReportDocument document(*report);
    document.restart();
    PlainRoster roster;
    while (!document.finished()) {
        const PageContent &content = document.page(document.layoutNextPage());
        PlainPage page;
        for (const LineOp &op : content.opsOf<LineOp>()) {
            page.lines << op.line;
            page.lineWidths << op.width;
        }
        for (const TextOp &op : content.opsOf<TextOp>()) {
            page.baselines << op.baseline;
            page.texts << op.text;
            qsizetype font = roster.fonts.indexOf(op.font);
            if (font < 0) {
                roster.fonts << op.font;
                font = roster.fonts.size() - 1;
            }
            page.fonts << qint32(font);
        }
        roster.pages << page;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QStringLiteral("cannot write %1").arg(fileName));
    QDataStream out(&file);
    out << roster.fonts << qint32(roster.pages.size());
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
    in >> roster.fonts >> count;
    roster.pages.resize(count);
    for (PlainPage &page : roster.pages)
        in >> page;
    return roster;
}

// The same texts and rules, straight onto the PDF writer.
int drawStraight(const PlainRoster &roster, const QString &pdf)
{
    QPdfWriter writer(pdf);
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    painter.setRenderHint(QPainter::TextAntialiasing);
    bool first = true;
    for (const PlainPage &page : roster.pages) {
        if (!first)
            writer.newPage();
        first = false;
        for (qsizetype i = 0; i < page.lines.size(); ++i) {
            QPen pen(Qt::black, page.lineWidths.at(i));
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            painter.drawLine(page.lines.at(i));
        }
        painter.setPen(Qt::black);
        for (qsizetype i = 0; i < page.texts.size(); ++i) {
            painter.setFont(roster.fonts.at(page.fonts.at(i)));
            painter.drawText(page.baselines.at(i), page.texts.at(i));
        }
    }
    painter.end();
    return int(roster.pages.size());
}

struct ChildFigures
{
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
    if (!child.waitForFinished(300000) || child.exitCode() != 0)
        throw Error(QStringLiteral("roster child (%1) failed: %2")
                        .arg(args.first(), QString::fromLocal8Bit(child.readAllStandardError())));
    return QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(u' ');
}

ChildFigures measure(const QString &program, const QStringList &args)
{
    const QStringList f = runChild(program, args);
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
    const auto fastest = std::min_element(runs.begin(), runs.end(),
                                          [field](const auto &a, const auto &b) { return a.*field < b.*field; });
    return (*fastest).*field;
}

template <typename T>
T medianBy(std::vector<ChildFigures> runs, T ChildFigures::*field)
{
    std::sort(runs.begin(), runs.end(), [field](const auto &a, const auto &b) { return a.*field < b.*field; });
    return runs.at(runs.size() / 2).*field;
}

QString ratioLine(const QString &what, double engine, double reference, const QString &unit,
                  const QString &form = QStringLiteral("roster"))
{
    const double ratio = reference > 0 ? engine / reference : 0;
    return QStringLiteral("%1: %7 report %2 %4, reference %3 %4  (%5 x, target 1.5 x  %6)")
        .arg(what, -22)
        .arg(engine, 0, 'f', unit == QLatin1String("ms") ? 1 : 0)
        .arg(reference, 0, 'f', unit == QLatin1String("ms") ? 1 : 0)
        .arg(unit)
        .arg(ratio, 0, 'f', 2)
        .arg(ratio <= 1.5 ? QStringLiteral("ok") : QStringLiteral("MISSED"))
        .arg(form);
}

} // namespace

bool isRosterChild(const QStringList &args)
{
    return args.size() >= 5 && args.at(1) == QLatin1String("--roster-child");
}

// "--roster-child ops DATADIR OPSFILE [FORM…]": lays the form (the roster
// unless named) out once and keeps its texts and rules for the reference.
// "--roster-child engine DATADIR PDFFILE [FORM…]": the report, from the data
// to the PDF file. "--roster-child reference OPSFILE PDFFILE": the kept texts and
// rules straight to the PDF file.
int runRosterChild(const QStringList &args)
{
    const QString side = args.at(2);
    installReportFonts();
    warmUpFonts();
    if (side == QLatin1String("ops")) {
        DataSession session(QStringLiteral("bench-roster"));
        session.configure(localData(args.at(3)));
        writeRosterOps(session, args.at(4), args.mid(5));
        return 0;
    }

    DataSession session(QStringLiteral("bench-roster"));
    PlainRoster pages;
    if (side == QLatin1String("engine")) {
        session.configure(localData(args.at(3)));
        session.database(); // a report window finds its session open
    } else {
        pages = readRosterOps(args.at(3));
    }
    resetPeak();
    const qint64 before = statusKiB("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = cpuMs();
    int written = 0;
    if (side == QLatin1String("engine")) {
        const std::unique_ptr<Report> report = makeForm(session, args.mid(5));
        written = writePdf(*report, args.at(4));
    } else {
        written = drawStraight(pages, args.at(4));
    }
    const double cpu = cpuMs() - cpuBefore;
    const double ms = timer.nsecsElapsed() / 1e6;
    const qint64 peak = statusKiB("VmHWM:");
    QTextStream(stdout) << QString::number(ms, 'f', 1) << ' ' << QString::number(cpu, 'f', 1) << ' '
                        << peak - before << ' ' << peak << ' ' << written << Qt::endl;
    return 0;
}

namespace {

// One form against its reference: both sides in turn, each run in a child
// process of its own.
void compareForm(const QString &benchProgram, const QString &title, const QString &dataPath, const QTemporaryDir &dir,
                 const QStringList &form)
{
    note(title);
    const QString name = form.first();
    const QString ops = dir.filePath(name + QStringLiteral(".ops"));
    runChild(benchProgram, QStringList{QStringLiteral("ops"), dataPath, ops} + form);

    std::vector<ChildFigures> engineRuns, referenceRuns;
    for (int i = 0; i < Runs; ++i) {
        referenceRuns.push_back(
            measure(benchProgram, {QStringLiteral("reference"), ops, dir.filePath(QStringLiteral("reference.pdf"))}));
        engineRuns.push_back(measure(
            benchProgram, QStringList{QStringLiteral("engine"), dataPath, dir.filePath(QStringLiteral("engine.pdf"))} + form));
    }
    note(QStringLiteral("pages: %4 report %1, reference %2; %3 runs of each side, each in a process of its own, "
                        "in turn; times: the fastest run, memory: the median")
             .arg(engineRuns.front().pages)
             .arg(referenceRuns.front().pages)
             .arg(Runs)
             .arg(name));
    note(ratioLine(QStringLiteral("time (wall)"), bestBy(engineRuns, &ChildFigures::ms),
                   bestBy(referenceRuns, &ChildFigures::ms), QStringLiteral("ms"), name));
    note(ratioLine(QStringLiteral("time (CPU)"), bestBy(engineRuns, &ChildFigures::cpuMs),
                   bestBy(referenceRuns, &ChildFigures::cpuMs), QStringLiteral("ms"), name));
    note(QStringLiteral("%1: %4 report %2 ms, reference %3 ms (a slow moment of the machine shows here)")
             .arg(QStringLiteral("median time (wall)"), -22)
             .arg(medianBy(engineRuns, &ChildFigures::ms), 0, 'f', 1)
             .arg(medianBy(referenceRuns, &ChildFigures::ms), 0, 'f', 1)
             .arg(name));
    note(ratioLine(QStringLiteral("peak memory"), double(medianBy(engineRuns, &ChildFigures::peakKiB)),
                   double(medianBy(referenceRuns, &ChildFigures::peakKiB)), QStringLiteral("KiB"), name));
    note(QStringLiteral("%1: %4 report %2 KiB, reference %3 KiB (the reference's texts are loaded before)")
             .arg(QStringLiteral("memory taken by the work"), -22)
             .arg(medianBy(engineRuns, &ChildFigures::growthKiB))
             .arg(medianBy(referenceRuns, &ChildFigures::growthKiB))
             .arg(name));
}

// 新組確定 of the school's largest grade (about 200 pupils of 1,200), every
// pupil given another class first, untimed; the backup before it is not
// part of the pass.
void runNewClasses(const QString &dataPath)
{
    DataSession session(QStringLiteral("bench-new-classes"));
    session.configure(localData(dataPath));
    const int grade = session.scalar(QStringLiteral("SELECT GAKUNEN FROM student_mst WHERE GAKUNEN < 9 GROUP BY GAKUNEN "
                                                    "ORDER BY COUNT(*) DESC, GAKUNEN"))
                          .toInt();
    const int pupils = session.scalar(QStringLiteral("SELECT COUNT(*) FROM student_mst WHERE GAKUNEN = :G"),
                                      {{QStringLiteral(":G"), grade}})
                           .toInt();
    std::vector<double> runs;
    int moved = 0;
    for (int i = 0; i < Runs; ++i) {
        session.exec(QStringLiteral("UPDATE student_mst SET NEWCLASS = CASE WHEN CLASS = '1' THEN '2' ELSE '1' END "
                                    "WHERE GAKUNEN = :G"),
                     {{QStringLiteral(":G"), grade}});
        QElapsedTimer timer;
        timer.start();
        moved = newClassAssignment::apply(session, grade);
        runs.push_back(timer.nsecsElapsed() / 1e6);
    }
    note(QStringLiteral("\n== 新組確定 (grade %1 of the 1,200-pupil school, %2 pupils, %3 moved; fastest of %4) ==")
             .arg(grade)
             .arg(pupils)
             .arg(moved)
             .arg(Runs));
    report(QStringLiteral("新組確定"), *std::min_element(runs.begin(), runs.end()), 100);
    std::vector<double> floor;
    for (int i = 0; i < Runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        session.exec(QStringLiteral("UPDATE student_mst SET NEWCLASS = NULL WHERE STUDENT_ID = 1"));
        floor.push_back(timer.nsecsElapsed() / 1e6);
    }
    report(QStringLiteral("one pupil row updated (the commit alone)"), *std::min_element(floor.begin(), floor.end()));
}

} // namespace

void runRosterPdf(const QString &benchProgram)
{
    QTemporaryDir dir;
    const QString dataPath = dir.filePath(QStringLiteral("data"));
    QDir().mkpath(dataPath);
    fillSampleSchool(localData(dataPath));
    compareForm(benchProgram, QStringLiteral("\n== student roster to PDF (1,200 pupils) =="), dataPath, dir,
                {QStringLiteral("roster")});
    compareForm(benchProgram, QStringLiteral("\n== cleaning group roster to PDF (1,200 pupils) =="), dataPath, dir,
                {QStringLiteral("cleaning")});
    DataSession session(QStringLiteral("bench-club-choice"));
    session.configure(localData(dataPath));
    const QString club = session.scalar(QStringLiteral("SELECT CLUB_ID FROM student_mst WHERE CLUB_ID IS NOT NULL "
                                                       "GROUP BY CLUB_ID ORDER BY COUNT(*) DESC, CLUB_ID"))
                             .toString();
    session.close();
    compareForm(benchProgram, QStringLiteral("\n== club member list to PDF (its largest club, 1,200 pupils) =="),
                dataPath, dir, {QStringLiteral("club"), QStringLiteral("--club"), club});
    runNewClasses(dataPath);
}

void writeSampleHome(const QString &home)
{
    QDir().mkpath(home);
    KihonSettings settings(home);
    settings.CreateKihonTable();
    KihonRecord record = KihonRecord::firstStart(QDir(home).filePath(QStringLiteral("data")));
    QDir().mkpath(record.dataPath);
    settings.write(record);
    fillSampleSchool(record.toConnectionSettings());
    note(QStringLiteral("demo school of %1 pupils written to %2").arg(Pupils).arg(home));
}

} // namespace pelmora::bench
