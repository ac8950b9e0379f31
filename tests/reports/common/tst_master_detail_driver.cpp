// The master-by-master page cycle: which details stand on which page,
// rules-only cells after the details, empty masters and parts passed over,
// a page filled exactly and one more than a page; a label sheet fed again
// from a later cell, and a photo sheet whose cells after the class stay
// blank.
#include "reports/common/MasterDetailDriver.h"
#include "reports/engine/GridPanel.h"
#include "reports/engine/ImageItem.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/RecordSource.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/TextItem.h"

#include <QHash>

#include <QTest>

using namespace pelmora;

namespace pelmora {
size_t qHash(GridCell cell, size_t seed = 0)
{
    return ::qHash(std::pair(cell.col, cell.row), seed);
}
} // namespace pelmora

namespace {

// Records that are plain texts.
class ListSource : public RecordSource
{
public:
    void setRows(const QStringList &rows)
    {
        m_rows = rows;
        m_row = -1;
        m_atEnd = true;
    }
    int row() const { return m_row; }

    void first() override
    {
        m_atEnd = m_rows.isEmpty();
        m_row = m_atEnd ? -1 : 0;
        if (!m_atEnd)
            notifyDataChanged();
    }
    void next() override
    {
        if (m_atEnd)
            return;
        if (m_row + 1 >= m_rows.size()) {
            m_atEnd = true;
            return;
        }
        ++m_row;
        notifyDataChanged();
    }
    bool atEnd() const override { return m_atEnd; }
    bool isEmpty() const override { return m_rows.isEmpty(); }
    QVariant value(const QString &) const override { return m_row < 0 ? QVariant() : QVariant(m_rows.at(m_row)); }

private:
    QStringList m_rows;
    int m_row = -1;
    bool m_atEnd = true;
};

// Masters written "A=a1,a2;B=;C=c1/C1": each master's details, its parts
// separated by "/". A page is noted as the master and part in the header,
// then each cell's detail, "-" for a cell that prints its rules only; a
// skipped cell is not noted.
class DriverReport : public Report
{
public:
    DriverReport(const QString &masters, int parts, int rows = 4, int cols = 1)
        : m_driver(m_masters, m_details,
                   {.openDetails = [this](int part) { m_details.setRows(m_detailRows.at(m_masters.row()).value(part)); },
                    .printCell =
                        [this](int col, int row, const QRectF &, PrintStatus &status) {
                            if (cellPrinting)
                                cellPrinting(status);
                            const QString shown = status == PrintStatus::BordersOnly ? u"-"_qs : text(m_details);
                            notes.last() += u' ' + shown;
                            cells.last().insert(GridCell{col, row}, shown);
                        }},
                   parts)
    {
        QStringList names;
        for (const QString &master : masters.split(u';')) {
            names << master.section(u'=', 0, 0);
            QList<QStringList> details;
            for (const QString &part : master.section(u'=', 1).split(u'/'))
                details << (part.isEmpty() ? QStringList() : part.split(u','));
            m_detailRows << details;
        }
        m_masters.setRows(names);
        setMaster(&m_masters);
        m_details.dataChanged = [this] {
            if (detailChanged)
                detailChanged(text(m_details));
        };

        LayoutPanel *header = page().addLayoutPanel(PanelAlign::Top, 20);
        header->beforePrint = [this](const QRectF &, PrintStatus &) {
            notes << text(m_masters) + QString::number(m_driver.part()) + u':';
            cells.append(QHash<GridCell, QString>());
        };
        LayoutPanel *body = page().addLayoutPanel(PanelAlign::Client);
        m_grid = body->addGridPanel(QRectF(0, 0, 40 * cols, 60 * rows));
        m_grid->setRowCount(rows);
        m_grid->setColCount(cols);
        m_driver.attach(*m_grid, *body);
    }

    MasterDetailDriver &driver() { return m_driver; }
    GridPanel *grid() const { return m_grid; }
    void prepare() override
    {
        notes.clear();
        cells.clear();
        m_driver.restart();
        Report::prepare();
    }

    QStringList notes;
    QList<QHash<GridCell, QString>> cells; // per page
    // What a form fills when another detail is current, and before a cell.
    std::function<void(const QString &detail)> detailChanged;
    std::function<void(PrintStatus status)> cellPrinting;

private:
    static QString text(const ListSource &source) { return source.value({}).toString(); }

    ListSource m_masters;
    ListSource m_details;
    QList<QList<QStringList>> m_detailRows;
    GridPanel *m_grid = nullptr;
    MasterDetailDriver m_driver;
};

} // namespace

class TestMasterDetailDriver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesFollowMastersAndDetails_data();
    void pagesFollowMastersAndDetails();
    void labelSheetFedAgainStartsAtItsCell();
    void photoGridLeavesCellsBlankAfterTheClass();
};

void TestMasterDetailDriver::pagesFollowMastersAndDetails_data()
{
    QTest::addColumn<QString>("masters");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QString>("pages");

    QTest::newRow("empty master skipped") << u"A=a1,a2,a3;B=;C=c1"_qs << 1 << u"A0: a1 a2 a3 - | C0: c1 - - -"_qs;
    QTest::newRow("details fill exactly one page") << u"A=a1,a2,a3,a4;B=b1"_qs << 1 << u"A0: a1 a2 a3 a4 | B0: b1 - - -"_qs;
    QTest::newRow("one more than a page") << u"A=a1,a2,a3,a4,a5"_qs << 1 << u"A0: a1 a2 a3 a4 | A0: a5 - - -"_qs;
    QTest::newRow("empty masters first and last") << u"A=;B=;C=c1;D="_qs << 1 << u"C0: c1 - - -"_qs;
    QTest::newRow("no master has details") << u"A=;B="_qs << 1 << QString();
    QTest::newRow("each part on its own pages") << u"A=a1/A1,A2,A3,A4,A5"_qs << 2
                                                << u"A0: a1 - - - | A1: A1 A2 A3 A4 | A1: A5 - - -"_qs;
    QTest::newRow("empty parts passed over") << u"A=/A1;B=b1/;C=/"_qs << 2 << u"A1: A1 - - - | B0: b1 - - -"_qs;
}

void TestMasterDetailDriver::pagesFollowMastersAndDetails()
{
    QFETCH(QString, masters);
    QFETCH(int, parts);
    QFETCH(QString, pages);

    DriverReport report(masters, parts);
    ReportDocument document(report);
    for (int run = 0; run < 2; ++run) { // a second run starts afresh
        document.restart();
        while (!document.finished() && document.pageCount() < 20)
            document.layoutNextPage();
        QCOMPARE(report.notes.join(u" | "_qs), pages);
    }
}

void TestMasterDetailDriver::labelSheetFedAgainStartsAtItsCell()
{
    // 30 pupils, three labels each, on sheets of 21 rows × 4 columns fed
    // again from row 2, column 3.
    QStringList pupils;
    for (int i = 1; i <= 30; ++i)
        pupils << u"p%1"_qs.arg(i);
    DriverReport report(u"S="_qs + pupils.join(u','), 1, 21, 4);
    report.driver().setCopies(3);
    report.driver().setStartCell({2, 1});
    ReportDocument document(report);
    document.restart();
    while (!document.finished() && document.pageCount() < 5)
        document.layoutNextPage();

    QCOMPARE(document.pageCount(), 2);
    const QHash<GridCell, QString> &first = report.cells.at(0);
    // The six cells before the start stay unused; 78 labels follow.
    QCOMPARE(int(first.size()), 84 - 6);
    QVERIFY(!first.contains({3, 0}) && !first.contains({1, 1}));
    QCOMPARE(first.value({2, 1}), u"p1"_qs);
    QCOMPARE(first.value({3, 1}), u"p1"_qs);
    QCOMPARE(first.value({0, 2}), u"p1"_qs);
    QCOMPARE(first.value({1, 2}), u"p2"_qs);
    QCOMPARE(first.value({3, 20}), u"p26"_qs);
    // The next sheet starts at its first cell.
    const QHash<GridCell, QString> &second = report.cells.at(1);
    QCOMPARE(int(second.size()), 84);
    QCOMPARE(second.value({0, 0}), u"p27"_qs);
    QCOMPARE(second.value({3, 2}), u"p30"_qs);
    QCOMPARE(second.value({0, 3}), u"-"_qs);
}

void TestMasterDetailDriver::photoGridLeavesCellsBlankAfterTheClass()
{
    // A class of 22 on sheets of 3 rows × 7 photos; the 22nd has no photo.
    QStringList pupils;
    for (int i = 1; i <= 22; ++i)
        pupils << u"p%1"_qs.arg(i);
    DriverReport report(u"1-1="_qs + pupils.join(u','), 1, 3, 7);
    GridPanel *grid = report.grid();
    ImageItem *photo = grid->addItem<ImageItem>(QRectF(2, 2, 30, 40));
    photo->setStretch(true);
    photo->setLines(LineStyle::Half);
    TextItem *name = grid->addItem<TextItem>(QRectF(2, 44, 30, 10));
    QImage face(300, 300, QImage::Format_RGB32);
    face.fill(Qt::gray);
    report.detailChanged = [&](const QString &pupil) {
        name->setText(pupil);
        photo->setPicture(pupil == u"p22"_qs ? QImage() : face);
    };
    report.cellPrinting = [&](PrintStatus status) {
        // A cell after the class keeps its frame white, so it stays blank.
        photo->borders().color = status == PrintStatus::BordersOnly ? Qt::white : Qt::black;
    };
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    while (!document.finished() && pages.size() < 5)
        pages.push_back(document.page(document.layoutNextPage()));

    QCOMPARE(int(pages.size()), 2);
    QCOMPARE(int(pages[0].opsOf<ImageOp>().size()), 21);
    QCOMPARE(pages[0].opsOf<ImageOp>().front().target.size(), QSizeF(30, 40)); // stretched
    const std::vector<LineOp> frames = pages[1].opsOf<LineOp>();
    QCOMPARE(int(frames.size()), 21 * 4);
    QVERIFY(pages[1].opsOf<ImageOp>().empty());
    QCOMPARE(pages[1].opsOf<TextOp>().size(), size_t(1)); // the name under the empty frame
    for (size_t i = 0; i < frames.size(); ++i)
        QCOMPARE(frames[i].color, QColor(i < 4 ? Qt::black : Qt::white));
}

QTEST_MAIN(TestMasterDetailDriver)
#include "tst_master_detail_driver.moc"
