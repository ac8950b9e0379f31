/*
 * Reads what a report prints. textIn collects the texts inside an area in reading order, and
 * hasRulesIn looks for a rule whose midpoint lies in an area. overprintedOrCutTexts reports
 * clipped texts and texts that overlap on one baseline. layoutAllPages drives a ReportDocument
 * from restart through its pages and returns the PageContent values that the other three inspect.
 */
#include "ReportPages.h"

#include "reports/engine/PageContent.h"
#include "reports/engine/ReportDocument.h"

#include <QFontMetricsF>
#include <QMap>

#include <algorithm>

namespace pelmora::test {

QString textIn(const PageContent &page, const QRectF &area)
{
    // Baselines are grouped by y times ten, rounded: 80.04 and 80.06 fall on different lines, 800
    // and 801, and QMap order keeps the lines top to bottom.
    QMap<qint64, std::vector<const TextOp *>> lines; // baseline in tenths of a pixel → texts
    std::vector<TextOp> texts = page.opsOf<TextOp>();
    for (const TextOp &op : texts) {
        if (area.contains(op.baseline))
            lines[qRound64(op.baseline.y() * 10)].push_back(&op);
    }
    QStringList out;
    for (auto &line : lines) {
        std::sort(line.begin(), line.end(), [](const TextOp *a, const TextOp *b) { return a->baseline.x() < b->baseline.x(); });
        QString text;
        for (const TextOp *op : line)
            text += op->text;
        text.remove(u' ');
        text.remove(u'　');
        out << text;
    }
    return out.join(u'|');
}

bool hasRulesIn(const PageContent &page, const QRectF &area)
{
    for (const LineOp &op : page.opsOf<LineOp>()) {
        if (area.contains(op.line.center()))
            return true;
    }
    return false;
}

QStringList overprintedOrCutTexts(const PageContent &page)
{
    const auto where = [](const TextOp &op) {
        return QStringLiteral("%1 at %2, %3").arg(op.text).arg(op.baseline.x()).arg(op.baseline.y());
    };
    struct Extent
    {
        qreal left, right;
        const TextOp *op;
    };
    QStringList faults;
    QMap<qint64, std::vector<Extent>> lines; // baseline in tenths of a pixel
    const std::vector<TextOp> texts = page.opsOf<TextOp>();
    for (const TextOp &op : texts) {
        if (!op.clip.isNull())
            faults << QStringLiteral("cut: ") + where(op);
        // Qt counts the letter spacing after the last character too.
        const qreal width = QFontMetricsF(op.font).horizontalAdvance(op.text) - op.font.letterSpacing();
        lines[qRound64(op.baseline.y() * 10)].push_back({op.baseline.x(), op.baseline.x() + width, &op});
    }
    for (auto &line : lines) {
        std::sort(line.begin(), line.end(), [](const Extent &a, const Extent &b) { return a.left < b.left; });
        const Extent *reach = &line.front(); // the text that reaches furthest right so far
        for (size_t i = 1; i < line.size(); ++i) {
            // A text must start at least half a pixel before the furthest right end so far to
            // count as printed over it.
            if (line[i].left < reach->right - 0.5)
                faults << QStringLiteral("over: ") + where(*line[i].op) + QStringLiteral(" on ") + where(*reach->op);
            if (line[i].right > reach->right)
                reach = &line[i];
        }
    }
    return faults;
}

std::vector<PageContent> layoutAllPages(Report &report, int most)
{
    ReportDocument document(report);
    // restart is called before the first layoutNextPage, so layout begins at the report's first
    // record.
    document.restart();
    std::vector<PageContent> pages;
    // The cap ends the loop after `most` pages even if finished() never turns true; with most 0
    // the result is empty.
    while (!document.finished() && int(pages.size()) < most)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

} // namespace pelmora::test
