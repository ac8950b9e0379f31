/*
 * Tests grid and layout panels on a composed page. The checks cover the order in which a GridPanel
 * visits its cells in each print direction and the whole-pixel size of those cells. They also
 * cover how a PrintStatus set in a panel or cell callback decides which text, rules and
 * after-events reach the page, and how an active SubPanel takes over single cells. The rest cover
 * the refusal of cells under ten pixels and where placePanels puts panels for each alignment. Each
 * test builds a Report, records events through lambdas on the callbacks, calls composePage, then
 * reads the record or the TextOp and LineOp operations of the PageContent.
 */
#include "common/Error.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/PanelPlacement.h"
#include "reports/engine/Report.h"
#include "reports/engine/TextItem.h"

#include <QTest>

using namespace pelmora;

// Registered so that these enums can serve as QTest data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(PrintDirection)
Q_DECLARE_METATYPE(PrintStatus)

class TestPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gridFillOrder_data();
    void gridFillOrder();
    void printStatus_data();
    void printStatus();
    void subPanelTakesOverCells();
    void cellUnderTenPixelsIsRefused();
    void panelsArePlacedByAlignment();
};

void TestPanels::gridFillOrder_data()
{
    QTest::addColumn<PrintDirection>("direction");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QString>("order");

    // Each order string lists col,row pairs. Horizontal runs along a row before moving down, and
    // Vertical runs down a column before moving right.
    QTest::newRow("row by row") << PrintDirection::Horizontal << 2 << 3 << u"0,0 1,0 2,0 0,1 1,1 2,1"_qs;
    QTest::newRow("column by column") << PrintDirection::Vertical << 2 << 3 << u"0,0 0,1 1,0 1,1 2,0 2,1"_qs;
    // With a single column both directions give the same order. The row checks that Vertical steps
    // through rows 0 to 2.
    QTest::newRow("one column either way") << PrintDirection::Vertical << 3 << 1 << u"0,0 0,1 0,2"_qs;
}

void TestPanels::gridFillOrder()
{
    QFETCH(PrintDirection, direction);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QString, order);

    Report report;
    GridPanel *grid = report.page().addGridPanel(QRectF(0, 0, 300, 200));
    grid->setRowCount(rows);
    grid->setColCount(cols);
    grid->setPrintDirection(direction);
    QStringList seen;
    QList<QRectF> rects;
    // The callback receives the column first, then the row. The stored rects let the test check
    // the geometry of the first and last cells.
    grid->onPrintPanel = [&](int col, int row, const QRectF &rect, PrintStatus &) {
        seen.append(u"%1,%2"_qs.arg(col).arg(row));
        rects.append(rect);
    };
    report.page().composePage();

    QCOMPARE(seen.join(u' '), order);
    // Cells are whole pixels, from the grid's corner inside the margins.
    const QPointF corner = report.page().setup().printableRect().topLeft();
    // Cell sizes come from integer division. With 3 rows and 1 column, 200 / 3 gives cells 66
    // high, so the last cell ends at 198 rather than 200.
    QCOMPARE(rects.first(), QRectF(corner, QSizeF(300 / cols, 200 / rows)));
    QCOMPARE(rects.last().bottomRight(), corner + QPointF(300 / cols * cols, 200 / rows * rows));
}

// Where a status is set, and what it leaves on the page.
enum class StatusSource { LayoutPanel, PrintPanel, BeforePrintPanel };
Q_DECLARE_METATYPE(StatusSource)

void TestPanels::printStatus_data()
{
    QTest::addColumn<StatusSource>("source");
    QTest::addColumn<PrintStatus>("status");
    QTest::addColumn<int>("texts");
    QTest::addColumn<int>("rules");
    QTest::addColumn<int>("panelAfters");
    QTest::addColumn<int>("cellAfters");

    // texts counts TextOps and rules counts LineOps, four when the cell's borders are drawn.
    // panelAfters counts the layout panel's afterPrint, and cellAfters counts the grid's
    // afterPrintPanel.
    QTest::newRow("0 prints everything") << StatusSource::PrintPanel << PrintStatus::Print << 1 << 4 << 1 << 1;
    QTest::newRow("cell 1 borders only") << StatusSource::PrintPanel << PrintStatus::BordersOnly << 0 << 4 << 1 << 1;
    // Skip set in onPrintPanel drops the text, the borders and the cell's afterPrintPanel, but the
    // layout panel's afterPrint still runs.
    QTest::newRow("cell 2 skipped") << StatusSource::PrintPanel << PrintStatus::Skip << 0 << 0 << 1 << 0;
    QTest::newRow("before-event 1") << StatusSource::BeforePrintPanel << PrintStatus::BordersOnly << 0 << 4 << 1 << 1;
    QTest::newRow("before-event 2") << StatusSource::BeforePrintPanel << PrintStatus::Skip << 0 << 0 << 1 << 0;
    QTest::newRow("panel 1 reaches its cells") << StatusSource::LayoutPanel << PrintStatus::BordersOnly << 0 << 4 << 1 << 1;
    // BordersOnly on the layout panel reaches its cells, as in the row above. Skip there
    // suppresses everything inside, including the panel's own afterPrint.
    QTest::newRow("panel 2 skips all inside") << StatusSource::LayoutPanel << PrintStatus::Skip << 0 << 0 << 0 << 0;
}

void TestPanels::printStatus()
{
    QFETCH(StatusSource, source);
    QFETCH(PrintStatus, status);

    Report report;
    LayoutPanel *panel = report.page().addLayoutPanel(PanelAlign::Top, 100);
    GridPanel *grid = panel->addGridPanel(QRectF(0, 0, 100, 30));
    grid->cellBorders().setAll(LineStyle::Single);
    grid->addItem<TextItem>(QRectF(0, 0, 100, 30))->setText(u"山"_qs);

    // Each callback names its own stage. Only the stage that matches the row's source overwrites
    // the status, so every other stage passes on the status it was handed.
    const auto setStatus = [&](StatusSource at, PrintStatus &current) {
        if (at == source)
            current = status;
    };
    panel->beforePrint = [&](const QRectF &, PrintStatus &s) { setStatus(StatusSource::LayoutPanel, s); };
    grid->onPrintPanel = [&](int, int, const QRectF &, PrintStatus &s) { setStatus(StatusSource::PrintPanel, s); };
    grid->beforePrintPanel = [&](const QRectF &, PrintStatus &s) { setStatus(StatusSource::BeforePrintPanel, s); };
    int panelAfters = 0;
    int cellAfters = 0;
    panel->afterPrint = [&] { ++panelAfters; };
    grid->afterPrintPanel = [&] { ++cellAfters; };

    const PageContent page = report.page().composePage();

    QTEST(int(page.opsOf<TextOp>().size()), "texts");
    QTEST(int(page.opsOf<LineOp>().size()), "rules");
    QTEST(panelAfters, "panelAfters");
    QTEST(cellAfters, "cellAfters");
}

void TestPanels::subPanelTakesOverCells()
{
    // A subtotal row after the second class row, then back to class rows.
    Report report;
    GridPanel *grid = report.page().addGridPanel(QRectF(0, 0, 100, 80));
    // 80 pixels over 4 rows gives cells 20 high, the same height as both items.
    grid->setRowCount(4);
    grid->addItem<TextItem>(QRectF(0, 0, 100, 20))->setText(u"学級"_qs);
    SubPanel *subtotal = grid->addSubPanel();
    subtotal->addItem<TextItem>(QRectF(0, 0, 100, 20))->setText(u"年計"_qs);

    QString events;
    grid->onPrintPanel = [&](int, int, const QRectF &, PrintStatus &) { events += u'p'; };
    grid->beforePrintPanel = [&](const QRectF &, PrintStatus &) { events += u'b'; };
    // After the second cell's afterPrintPanel the subtotal becomes active, so the third cell is
    // composed from the subpanel's items and fires its events.
    grid->afterPrintPanel = [&] {
        events += u"a "_qs;
        if (events.count(u'a') == 2)
            grid->setActiveSubPanel(subtotal);
    };
    subtotal->beforePrint = [&](const QRectF &, PrintStatus &) { events += u'B'; };
    subtotal->afterPrint = [&] {
        events += u"A "_qs;
        // Clearing the subpanel in its own afterPrint hands the fourth cell back to the grid's
        // items.
        grid->setActiveSubPanel(nullptr);
    };

    const PageContent page = report.page().composePage();

    // Per cell, onPrintPanel (p) fires before the before-event (b). For the subtotal cell, p still
    // fires, but the before and after events come from the subpanel (B, A).
    QCOMPARE(events, u"pba pba pBA pba "_qs);
    QStringList texts;
    for (const TextOp &text : page.opsOf<TextOp>())
        texts.append(text.text);
    QCOMPARE(texts, (QStringList{u"学級"_qs, u"学級"_qs, u"年計"_qs, u"学級"_qs}));
}

void TestPanels::cellUnderTenPixelsIsRefused()
{
    Report report;
    GridPanel *placed = report.page().addGridPanel(QRectF(0, 0, 100, 90));
    // 90 / 9 gives rows exactly 10 pixels high, which is accepted.
    placed->setRowCount(9);
    try {
        // 90 / 10 gives rows 9 pixels high, so the setter itself throws.
        placed->setRowCount(10);
        QFAIL("a 9-pixel row was taken");
    } catch (const Error &error) {
        QCOMPARE(error.message(), QString(engineTexts::GridCellTooSmall));
    }

    // A grid that fills its panel learns its size only on the page.
    Report clientReport;
    // setColCount(100) is accepted here because there is no size to check yet. The refusal only
    // comes from composePage.
    clientReport.page().addGridPanel(PanelAlign::Client)->setColCount(100);
    QVERIFY_THROWS_EXCEPTION(Error, clientReport.page().composePage());
}

void TestPanels::panelsArePlacedByAlignment()
{
    // For Top and Bottom only the height of the given rectangle matters. For None the whole
    // rectangle is used, offset from the area's top-left.
    const std::vector<QRectF> rects = placePanels(QRectF(10, 10, 100, 200),
                                                  {{PanelAlign::Top, QRectF(0, 0, 0, 30)},
                                                   {PanelAlign::Client, QRectF()},
                                                   {PanelAlign::Bottom, QRectF(0, 0, 0, 20)},
                                                   {PanelAlign::None, QRectF(5, 5, 10, 10)},
                                                   {PanelAlign::Top, QRectF(0, 0, 0, 40)}});
    // Top panels stack in list order from y 10: the first is 30 high, so the second starts at 40.
    QCOMPARE(rects.at(0), QRectF(10, 10, 100, 30));
    QCOMPARE(rects.at(4), QRectF(10, 40, 100, 40));
    // Bottom takes the last 20 of the area: 10 + 200 - 20 = 190.
    QCOMPARE(rects.at(2), QRectF(10, 190, 100, 20));
    // Client gets the space left between the Top and Bottom panels, from 80 to 190, so 110 high.
    // It is placed after them even though it comes earlier in the list.
    QCOMPARE(rects.at(1), QRectF(10, 80, 100, 110));
    // None is moved by the area's corner, (10, 10) + (5, 5), and takes no space from the others.
    QCOMPARE(rects.at(3), QRectF(15, 15, 10, 10));
}

QTEST_MAIN(TestPanels)
#include "tst_panels.moc"
