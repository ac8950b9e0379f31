/*
 * Times two parts of the program that grow with the school: opening the pupil selection, and name
 * labels to PDF against a plain QPdfWriter reference. The reference draws only the text ops that
 * one layout of the same report produced, page by page, so both sides put the same names at the
 * same places. Each figure is the fastest of several runs.
 */
#include "LabelBench.h"

#include "BenchDatabase.h"
#include "BenchReport.h"

#include "data/engine/DataSession.h"
#include "data/school/SchoolInfo.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/labels/NameLabelReport.h"
#include "reports/selection/SelectionModel.h"
#include "reports/selection/SelectionTable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace pelmora::bench {

namespace {

constexpr int LabelPupils = 1200;
constexpr int Runs = 5;

// Keeps the smallest of the timings. With runs of 1 it is that single run's time, which the label
// loop uses to alternate the two sides.
template <typename F>
double fastestMs(int runs, F &&f)
{
    double best = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        f();
        const double ms = timer.nsecsElapsed() / 1e6;
        best = i == 0 ? ms : std::min(best, ms);
    }
    return best;
}

std::vector<TextOp> labelTexts(Report &report, int &pages)
{
    ReportDocument document(report);
    document.restart();
    std::vector<TextOp> texts;
    pages = 0;
    while (!document.finished()) {
        const PageContent page = document.page(document.layoutNextPage());
        const std::vector<TextOp> ops = page.opsOf<TextOp>();
        texts.insert(texts.end(), ops.begin(), ops.end());
        // An empty TextOp marks the end of a page, and drawStraight treats any op with empty text
        // that way.
        texts.push_back(TextOp{}); // a page break
        ++pages;
    }
    return texts;
}

void drawStraight(const std::vector<TextOp> &texts, const QString &pdf)
{
    QPdfWriter writer(pdf);
    writer.setResolution(96);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter(&writer);
    painter.setPen(Qt::black);
    // The loop stops one short of the end, so the marker after the last page opens no blank page.
    // Ops of two pages give one newPage call.
    for (size_t i = 0; i + 1 < texts.size(); ++i) {
        const TextOp &op = texts[i];
        if (op.text.isEmpty()) {
            writer.newPage();
            continue;
        }
        painter.setFont(op.font);
        painter.drawText(op.baseline, op.text);
    }
    painter.end();
}

} // namespace

void runSelectionOpening(DataSession &session)
{
    const int topGrade = SchoolInfo::read(session).topGrade();
    int rows = 0;
    SelectionModel model;
    // The model is built again on every run, so each run times the full read of the working table.
    const double ms = fastestMs(Runs, [&] {
        model.build(session, topGrade);
        rows = model.rowCount();
    });
    report(QStringLiteral("pupil selection opened, %1 pupils in its working table (fastest of %2)").arg(rows).arg(Runs),
           ms, 300);
}

void runLabelsPdf()
{
    note(QStringLiteral("\n== name labels to PDF (1,200 pupils, 21 x 4 sheet) =="));
    installReportFonts();
    QTemporaryDir dir;
    DataSession session(QStringLiteral("bench-labels"));
    session.configure(localBenchData(dir.filePath(QStringLiteral("data"))));
    fillDemoSchool(session, LabelPupils);

    // The window hands the report a working table already read.
    SelectionTable table;
    table.build(session, SchoolInfo::read(session).topGrade());
    int pages = 0;
    NameLabelReport once(table, LabelSettings{});
    const std::vector<TextOp> texts = labelTexts(once, pages);

    std::vector<double> engine, reference;
    // The sides alternate within each loop, so a slow spell on the machine falls on both rather
    // than on one.
    for (int i = 0; i < Runs; ++i) {
        reference.push_back(fastestMs(1, [&] { drawStraight(texts, dir.filePath(QStringLiteral("reference.pdf"))); }));
        engine.push_back(fastestMs(1, [&] {
            NameLabelReport labels(table, LabelSettings{});
            writePdf(labels, dir.filePath(QStringLiteral("labels.pdf")));
        }));
    }
    const double e = *std::min_element(engine.begin(), engine.end());
    const double r = *std::min_element(reference.begin(), reference.end());
    // A reference of 0 ms gives a ratio of 0 rather than a division by zero.
    const double ratio = r > 0 ? e / r : 0;
    note(QStringLiteral("%1 pupils on %2 pages, %3 runs of each side in turn, the fastest counts")
             .arg(table.viewCount())
             .arg(pages)
             .arg(Runs));
    // Unlike report's strict test, a ratio of exactly 1.5 still counts as ok here.
    note(QStringLiteral("time (wall): labels %1 ms, reference %2 ms  (%3 x, target 1.5 x  %4)")
             .arg(e, 0, 'f', 1)
             .arg(r, 0, 'f', 1)
             .arg(ratio, 0, 'f', 2)
             .arg(ratio <= 1.5 ? QStringLiteral("ok") : QStringLiteral("MISSED")));
}

} // namespace pelmora::bench
