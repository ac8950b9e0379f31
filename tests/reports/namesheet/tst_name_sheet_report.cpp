// The class name sheet over a small school: pages per class (a short
// class with ruled empty rows, a long one going on, an empty one passed
// over), the merged entry columns, the heading heights, both notations,
// the eldest mark and the teacher, a special-support class printed alone,
// and the options the settings window and the command line pass.
#include "ReportPages.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "common/Error.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFonts.h"
#include "reports/namesheet/NameSheetReport.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

using Layout = NameSheetLayout;

// Every test reads one school built in initTestCase: classes 1-1 with 35 pupils, 1-2 empty, 1-3
// with 45, and a special-support class in grade 9.
class TestNameSheetReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void classesTakePagesOfTheirOwn();
    void entryColumnsAreMerged_data();
    void entryColumnsAreMerged();
    void headingRowGrows_data();
    void headingRowGrows();
    void bothNotationsShareTheNameCell();
    void eldestMarkAndTeacher();
    void specialSupportClassAlone();
    void options_data();
    void options();

private:
    // Builds a report from `settings` over the shared session and lays out every page, stopping at
    // 20 so a layout that never finishes still ends.
    std::vector<PageContent> layoutAll(const NameSheetSettings &settings);
    // The header's height comes from the layout because the chosen heading size changes it.
    static QRectF headerArea(const Layout &layout);
    // The x of each vertical rule inside `area`, once each.
    static QList<qreal> verticalRules(const PageContent &page, const QRectF &area);

    QTemporaryDir m_dir;
    // Created once in initTestCase and shared by every test function; the tests only build reports
    // from it.
    std::unique_ptr<DataSession> m_session;
};

void TestNameSheetReport::initTestCase()
{
    // Runs before any report is laid out.
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("name-sheet-test"));
    // The schema routine needs the session already configured on the fresh database, so these two
    // steps keep this order.
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();

    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    // Class 1-1 gets teacher 佐藤 花子; the teacher option later looks for "佐藤花子" in the header.
    school.classRoom(1, QStringLiteral("1"), {}, QStringLiteral("佐藤 花子"));
    // Two siblings: brotherOrder 1 should get the eldest mark, brotherOrder 2 should not.
    school.pupil({.bangou = 1, .sei = QStringLiteral("青木"), .mei = QStringLiteral("長子"),
                  .seiYomi = QStringLiteral("あおき"), .meiYomi = QStringLiteral("ちょうこ"), .brotherOrder = 1});
    school.pupil({.bangou = 2, .sei = QStringLiteral("青木"), .mei = QStringLiteral("次子"), .brotherOrder = 2});
    // Numbering starts at 3 after the two siblings, so row 34 holds number 35; the rows checked
    // below show these as 山田男 names.
    school.pupils(1, QStringLiteral("1"), 33, true, 3); // 35 in all
    school.classRoom(1, QStringLiteral("2"));          // no pupils: no page
    school.classRoom(1, QStringLiteral("3"));
    // 45 pupils are more than the 40 rows of a default page, so the class goes on to a second
    // page.
    school.pupils(1, QStringLiteral("3"), 45, false);
    // A special-support class: its pupils carry their own grades.
    school.classRoom(9, QStringLiteral("特1"), QStringLiteral("なかよし学級"));
    school.pupil({.grade = 2, .classCode = QStringLiteral("特1"), .mei = QStringLiteral("二年生")});
    school.pupil({.grade = 5, .classCode = QStringLiteral("特1"), .bangou = 2, .mei = QStringLiteral("五年生")});
}

void TestNameSheetReport::cleanupTestCase()
{
    m_session.reset();
}

std::vector<PageContent> TestNameSheetReport::layoutAll(const NameSheetSettings &settings)
{
    NameSheetReport report(*m_session, settings);
    ReportDocument document(report);
    document.restart();
    std::vector<PageContent> pages;
    while (!document.finished() && pages.size() < 20)
        pages.push_back(document.page(document.layoutNextPage()));
    return pages;
}

QRectF TestNameSheetReport::headerArea(const Layout &layout)
{
    return QRectF(Layout::MarginLeft, Layout::MarginTop, Layout::Width, layout.headerHeight());
}

QList<qreal> TestNameSheetReport::verticalRules(const PageContent &page, const QRectF &area)
{
    QList<qreal> xs;
    for (const LineOp &op : page.opsOf<LineOp>()) {
        // Keeps lines with no horizontal extent whose centre lies inside `area`; the sort orders
        // the xs left to right so they can be compared with an expected list.
        if (op.line.dx() == 0 && area.contains(op.line.center()) && !xs.contains(op.line.x1()))
            xs << op.line.x1();
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

void TestNameSheetReport::classesTakePagesOfTheirOwn()
{
    const NameSheetSettings settings;
    const Layout layout(settings);
    const std::vector<PageContent> pages = layoutAll(settings);
    // 1-1 on one page, 1-2 passed over, 1-3 on two, the special-support class.
    QCOMPARE(int(pages.size()), 4);
    // The third page is still 1-3, carrying that class's last five pupils.
    const QStringList classes{u"1-1"_qs, u"1-3"_qs, u"1-3"_qs, u"なかよし学級"_qs};
    for (int i = 0; i < 4; ++i) {
        const QString header = textIn(pages[size_t(i)], headerArea(layout));
        QVERIFY2(header.contains(classes.at(i)) && header.contains(u"学級名簿"_qs), qPrintable(header));
    }
    // The number and the name stand on baselines of their own.
    const auto row = [&](int page, int r) { return textIn(pages[size_t(page)], layout.rowRect(r)).remove(u'|'); };
    QVERIFY2(row(0, 0).contains(u"1青木長子"_qs), qPrintable(row(0, 0)));
    // Row 34 is the thirty-fifth row, holding pupil number 35.
    QVERIFY2(row(0, 34).contains(u"35山田男35"_qs), qPrintable(row(0, 34)));
    // 35 pupils on 40 rows: five ruled empty rows under them.
    for (int r = 35; r < 40; ++r) {
        QVERIFY2(row(0, r).isEmpty(), qPrintable(row(0, r)));
        QVERIFY(hasRulesIn(pages[0], layout.rowRect(r)));
    }
    // 45 pupils: 40, then the other five on a page of their own.
    QVERIFY2(row(1, 39).contains(u"40山田女40"_qs), qPrintable(row(1, 39)));
    // The continuation page starts again at row 0, with pupil 41.
    QVERIFY2(row(2, 0).contains(u"41山田女41"_qs), qPrintable(row(2, 0)));
    // Pupils 41 to 45 fill rows 0 to 4, so row 5 is empty.
    QVERIFY(row(2, 5).isEmpty());
    // The rows stay on the page.
    QVERIFY(layout.rowRect(39).bottom() <= 1123 - Layout::MarginBottom);
}

void TestNameSheetReport::entryColumnsAreMerged_data()
{
    QTest::addColumn<int>("columns");
    for (int columns : {1, 2, 3, 4, 6, 12})
        QTest::newRow(qPrintable(QString::number(columns))) << columns;
}

void TestNameSheetReport::entryColumnsAreMerged()
{
    QFETCH(int, columns);
    NameSheetSettings settings;
    settings.columns = columns;
    // Limiting to class 1-1 makes front() that class's single page, where row 0 is filled and row
    // 39 is empty.
    settings.onlyGrade = 1;
    settings.onlyClass = u"1"_qs;
    const Layout layout(settings);
    const PageContent page = layoutAll(settings).front();

    // Right of the name, the rules close `columns` equal columns, in the
    // heading as in a row, filled and empty alike.
    QList<qreal> expected;
    // Each merged column spans EntryCells / columns cells, so rules fall at the left of cells
    // perColumn, 2·perColumn and so on, up to the right edge of the last cell.
    const int perColumn = Layout::EntryCells / columns;
    for (int c = 1; c <= columns; ++c)
        expected << Layout::MarginLeft + Layout::entryCellLeft(c * perColumn);
    // Starting one past EntryLeft leaves out the rule on the boundary between the name and the
    // entry columns.
    const qreal entryLeft = Layout::MarginLeft + Layout::EntryLeft + 1;
    const qreal entryWidth = Layout::Width - Layout::EntryLeft;
    const qreal headingTop = Layout::MarginTop + Layout::HeadingTop;
    const QRectF heading(entryLeft, headingTop, entryWidth, layout.headerHeight() - Layout::HeadingTop);
    QCOMPARE(verticalRules(page, heading), expected);
    // Row 0 holds a pupil and row 39 is empty, so filled and empty rows must show the same rules.
    for (int r : {0, 39}) {
        const QRectF row = layout.rowRect(r);
        QCOMPARE(verticalRules(page, QRectF(entryLeft, row.top(), entryWidth, row.height())), expected);
    }
}

void TestNameSheetReport::headingRowGrows_data()
{
    QTest::addColumn<int>("heading");
    QTest::addColumn<int>("extra");
    QTest::newRow("small") << int(NameSheetSettings::Heading::Small) << 0;
    // Extra heights measured above row 0 for each heading size.
    QTest::newRow("medium") << int(NameSheetSettings::Heading::Medium) << 55;
    QTest::newRow("large") << int(NameSheetSettings::Heading::Large) << 130;
}

void TestNameSheetReport::headingRowGrows()
{
    QFETCH(int, heading);
    QFETCH(int, extra);
    NameSheetSettings settings;
    settings.heading = NameSheetSettings::Heading(heading);
    const Layout layout(settings);
    const PageContent page = layoutAll(settings).front();
    // The first row starts under the taller heading, and the rows shrink
    // so the last still ends on the page.
    const qreal firstRowTop = Layout::MarginTop + Layout::HeaderHeight + extra;
    QCOMPARE(layout.rowRect(0).top(), firstRowTop);
    // The rows share what is left below the header among 40 rows, with integer division; for
    // example, an extra of 55 gives (Height − HeaderHeight − 55) / 40.
    QCOMPARE(layout.rowHeight(), int(Layout::Height - Layout::HeaderHeight - extra) / 40);
    QVERIFY(textIn(page, layout.rowRect(0)).contains(u"青木長子"_qs));
    QVERIFY(layout.rowRect(39).bottom() <= 1123 - Layout::MarginBottom);
    // overprintedOrCutTexts lists texts that overlap or do not fit; the list must be empty.
    QVERIFY2(overprintedOrCutTexts(page).isEmpty(), qPrintable(overprintedOrCutTexts(page).join(u'\n')));
}

void TestNameSheetReport::bothNotationsShareTheNameCell()
{
    NameSheetSettings settings;
    settings.notation = NameSheetSettings::Notation::Both;
    // Both notations are tested at their row limit, where rows are lowest.
    settings.rows = NameSheetSettings::MaxRowsWithBoth;
    const Layout layout(settings);
    const PageContent page = layoutAll(settings).front();
    const QRectF row = layout.rowRect(0);
    // Half the row height less 4: the name's baseline must lie below this line, in the lower half
    // of the cell.
    const qreal split = row.top() + layout.rowHeight() / 2 - 4;
    const QRectF name(row.left() + Layout::NumberWidth, row.top(), Layout::NameWidth, row.height());
    // The reading on the upper line, smaller, the name under it.
    QCOMPARE(textIn(page, name), u"あおきちょうこ|青木長子"_qs);
    qreal readingSize = 0, nameSize = 0;
    // Matches single-character text ops: "あ" begins the reading and "青" begins the name.
    for (const TextOp &op : page.opsOf<TextOp>()) {
        if (name.contains(op.baseline) && op.text == u"あ"_qs)
            readingSize = op.font.pixelSize();
        if (name.contains(op.baseline) && op.text == u"青"_qs) {
            nameSize = op.font.pixelSize();
            QVERIFY(op.baseline.y() > split);
        }
    }
    // The reading must be present and drawn smaller than the name.
    QVERIFY(readingSize > 0 && readingSize < nameSize);
    QVERIFY2(overprintedOrCutTexts(page).isEmpty(), qPrintable(overprintedOrCutTexts(page).join(u'\n')));
    // Kana alone takes the whole cell.
    settings.notation = NameSheetSettings::Notation::Kana;
    QCOMPARE(textIn(layoutAll(settings).front(), name), u"あおきちょうこ"_qs);
}

void TestNameSheetReport::eldestMarkAndTeacher()
{
    NameSheetSettings settings;
    const Layout layout(settings);
    // With default settings, there is no eldest mark and no teacher in the header.
    const PageContent plain = layoutAll(settings).front();
    QVERIFY(!textIn(plain, layout.rowRect(0)).contains(u"○"_qs));
    QVERIFY(!textIn(plain, headerArea(layout)).contains(u"佐藤"_qs));

    settings.eldest = true;
    settings.teacher = true;
    const PageContent marked = layoutAll(settings).front();
    QVERIFY2(textIn(marked, layout.rowRect(0)).contains(u"○"_qs), qPrintable(textIn(marked, layout.rowRect(0))));
    // The second sibling, with brotherOrder 2, gets no mark.
    QVERIFY(!textIn(marked, layout.rowRect(1)).contains(u"○"_qs));
    QVERIFY(textIn(marked, headerArea(layout)).contains(u"佐藤花子"_qs));
}

void TestNameSheetReport::specialSupportClassAlone()
{
    NameSheetSettings settings;
    // Grade 9 with class 特1 selects only the special-support class.
    settings.onlyGrade = 9;
    settings.onlyClass = u"特1"_qs;
    const Layout layout(settings);
    const std::vector<PageContent> pages = layoutAll(settings);
    QCOMPARE(int(pages.size()), 1);
    QVERIFY(textIn(pages[0], headerArea(layout)).contains(u"なかよし学級"_qs));
    // The rows follow pupil numbers, so the grade 2 pupil comes first, then the grade 5 pupil.
    QVERIFY(textIn(pages[0], layout.rowRect(0)).contains(u"二年生"_qs));
    QVERIFY(textIn(pages[0], layout.rowRect(1)).contains(u"五年生"_qs));
}

void TestNameSheetReport::options_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("refusal"); // empty: taken
    QTest::newRow("defaults") << QStringList{} << QString();
    // With both notations the row limit is 41, and otherwise 1 to 50; a refusal must quote the
    // allowed range.
    QTest::newRow("41 rows with both") << QStringList{u"--notation"_qs, u"both"_qs, u"--rows"_qs, u"41"_qs} << QString();
    QTest::newRow("42 rows with both") << QStringList{u"--notation"_qs, u"both"_qs, u"--rows"_qs, u"42"_qs}
                                       << u"1 から 41"_qs;
    QTest::newRow("51 rows") << QStringList{u"--rows"_qs, u"51"_qs} << u"1 から 50"_qs;
    QTest::newRow("no rows") << QStringList{u"--rows"_qs, u"0"_qs} << u"1 から 50"_qs;
    QTest::newRow("five columns") << QStringList{u"--columns"_qs, u"5"_qs} << u"--columns '5'"_qs;
    QTest::newRow("unknown heading") << QStringList{u"--heading"_qs, u"huge"_qs} << u"--heading 'huge'"_qs;
    // A class code without its grade is refused.
    QTest::newRow("class without grade") << QStringList{u"--class"_qs, u"特1"_qs} << u"--class '特1'"_qs;
    // "9-特1" splits into grade 9 and class 特1; --eldest and --teacher are passed with empty
    // values.
    QTest::newRow("every choice") << QStringList{u"--class"_qs, u"9-特1"_qs, u"--title"_qs, u"名票"_qs,
                                                 u"--notation"_qs, u"kana"_qs, u"--columns"_qs, u"6"_qs,
                                                 u"--heading"_qs, u"large"_qs, u"--rows"_qs, u"30"_qs,
                                                 u"--eldest"_qs, QString(), u"--teacher"_qs, QString()}
                                  << QString();
}

void TestNameSheetReport::options()
{
    QFETCH(QStringList, given);
    QFETCH(QString, refusal);
    QHash<QString, QString> options;
    // `given` alternates option names and values; an odd last entry would be ignored.
    for (int i = 0; i + 1 < given.size(); i += 2)
        options.insert(given.at(i), given.at(i + 1));
    try {
        // fromOptions throws Error for a value it refuses, so reaching the next line means the
        // options were taken.
        const NameSheetSettings settings = NameSheetSettings::fromOptions(options);
        QVERIFY2(refusal.isEmpty(), "a value that cannot be printed was taken");
        // What the settings window passes reads back the same.
        const NameSheetSettings again = NameSheetSettings::fromOptions(settings.toOptions());
        // The round trip compares the options written back, not the settings objects themselves.
        QCOMPARE(again.toOptions(), settings.toOptions());
        if (given.contains(u"9-特1"_qs)) {
            QCOMPARE(settings.onlyGrade, 9);
            QCOMPARE(settings.onlyClass, u"特1"_qs);
            QCOMPARE(settings.columns, 6);
            QCOMPARE(settings.rows, 30);
            QVERIFY(settings.eldest && settings.teacher);
            QCOMPARE(settings.title, u"名票"_qs);
        } else if (given.isEmpty()) {
            QCOMPARE(settings.title, u"学　級　名　簿"_qs);
            QCOMPARE(settings.rows, 40);
            QCOMPARE(settings.columns, 1);
            QVERIFY(!settings.eldest && !settings.teacher);
        }
    } catch (const Error &e) {
        // A refusal must have been expected, and its message must contain the expected fragment.
        QVERIFY2(!refusal.isEmpty() && e.message().contains(refusal), qPrintable(e.message()));
    }
}

QTEST_MAIN(TestNameSheetReport)
#include "tst_name_sheet_report.moc"
