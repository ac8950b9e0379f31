// The roster and count windows over a small school, and the main window's
// two commands that open them. With PELMORA_REPORT_DEMO_DIR set, pictures
// of the windows stay there to be looked at.
#include "MessageBoxes.h"
#include "WhenOpen.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/school/SchoolInfo.h"
#include "windows/CommandRegistry.h"
#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/count/CountSummaryReport.h"
#include "reports/engine/ReportFonts.h"
#include "reports/windows/ReportCommands.h"
#include "reports/windows/TForm_InputDate.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/windows/ReportWindow.h"

#include <QDateEdit>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

void keepPicture(QWidget &window, const QString &name)
{
    // Pictures are written only when the variable is set; otherwise the call does nothing.
    const QString dir = qEnvironmentVariable("PELMORA_REPORT_DEMO_DIR");
    if (!dir.isEmpty())
        window.grab().save(QDir(dir).filePath(name));
}

} // namespace

class TestReportWindowsDb : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void rosterWindowPreviewsWhenShownAndStaysOnTop();
    void rosterCommandOpensItsWindow();
    void countWindowPreviewsTheGivenDate();
    void dateDialogStartsAtToday();
    void countCommandCancelledPrintsNothing();
    void countCommandOpensTheReportWithTheChosenDate();

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    AppContext m_context;
};

void TestReportWindowsDb::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("report-windows"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();
    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    school.classRoom(1, QStringLiteral("1"), {}, QStringLiteral("佐藤 花子"));
    // Class 1 of grade 1 gets 12 pupils and then 11 more numbered from 13, for 23 pupils; class 1
    // of grade 2 gets 10.
    school.pupils(1, QStringLiteral("1"), 12, true);
    school.pupils(1, QStringLiteral("1"), 11, false, 13);
    school.classRoom(2, QStringLiteral("1"), {}, QStringLiteral("鈴木 一郎"));
    school.pupils(2, QStringLiteral("1"), 10, true);
    m_context.session = m_session.get();
    m_context.school = SchoolInfo::read(*m_session);
    registerReportCommands();
}

void TestReportWindowsDb::cleanupTestCase()
{
    m_session.reset();
}

void TestReportWindowsDb::rosterWindowPreviewsWhenShownAndStaysOnTop()
{
    ReportWindow w(reportKind(u"roster"_qs), {*m_session, m_context.school, {}});
    QCOMPARE(w.objectName(), u"TLRMeibo1"_qs);
    QCOMPARE(w.windowTitle(), u"児童生徒名簿"_qs);
    // Only the roster window stays on top; the count test checks that the count window does not.
    QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
    w.show();
    // Showing the window starts the preview without any action, so the test waits for all three
    // views and for the end of the rendering.
    QTRY_VERIFY(w.counterText() == u"1/3"_qs && !w.isPumpRunning());
    keepPicture(w, u"roster-window.png"_qs);
    // At 50 % the roster's three pages fit a single view, so the counter becomes 1/1.
    w.findChild<QAction *>(u"Act50"_qs)->trigger();
    QTRY_VERIFY(!w.isPumpRunning());
    QCOMPARE(w.counterText(), u"1/1"_qs);
    keepPicture(w, u"roster-window-50.png"_qs);
}

void TestReportWindowsDb::rosterCommandOpensItsWindow()
{
    QString opened;
    const auto look = whenOpen<ReportWindow>([&opened](ReportWindow &window) {
        opened = window.objectName() + u' ' + window.windowTitle();
        window.close();
    });
    runCommand(u"Btn_Prt_Jidomeibo"_qs, m_context);
    QCOMPARE(opened, u"TLRMeibo1 児童生徒名簿"_qs);
}

void TestReportWindowsDb::countWindowPreviewsTheGivenDate()
{
    // The count window takes its reference day from the --date parameter instead of asking for it.
    ReportWindow w(reportKind(u"count"_qs), {*m_session, m_context.school, {{u"--date"_qs, u"2026-04-01"_qs}}});
    QCOMPARE(w.objectName(), u"TLRstudentsum"_qs);
    QVERIFY(!(w.windowFlags() & Qt::WindowStaysOnTopHint));
    QCOMPARE(w.windowTitle(), u"児童生徒数集計"_qs);
    w.show();
    QTRY_COMPARE(w.counterText(), u"1/1"_qs);
    keepPicture(w, u"count-window.png"_qs);
}

void TestReportWindowsDb::dateDialogStartsAtToday()
{
    TForm_InputDate dialog;
    QCOMPARE(dialog.windowTitle(), u"集計日"_qs);
    // Built without a starting date, the dialog starts on the current day.
    QCOMPARE(dialog.date(), QDate::currentDate());
    keepPicture(dialog, u"date-dialog.png"_qs);
}

void TestReportWindowsDb::countCommandCancelledPrintsNothing()
{
    bool reportOpened = false;
    const auto cancel = whenOpen<TForm_InputDate>([](TForm_InputDate &dialog) { dialog.reject(); });
    const auto report = whenOpen<ReportWindow>([&reportOpened](ReportWindow &window) {
        reportOpened = true;
        window.close();
    });
    runCommand(u"Btn_Student_Sum"_qs, m_context);
    // Gives a report window time to appear after the cancel; the flag must stay false.
    QTest::qWait(100);
    QVERIFY(!reportOpened);
}

void TestReportWindowsDb::countCommandOpensTheReportWithTheChosenDate()
{
    QDate referenceDate;
    const auto choose = whenOpen<TForm_InputDate>([](TForm_InputDate &dialog) {
        dialog.setDate(QDate(2025, 5, 1));
        dialog.accept();
    });
    const auto look = whenOpen<ReportWindow>(
        [&referenceDate](ReportWindow &window) {
            // If the window's report is not a CountSummaryReport, referenceDate stays null and the
            // comparison below fails.
            if (const auto *report = dynamic_cast<const CountSummaryReport *>(window.report()))
                referenceDate = report->referenceDate();
            window.close();
        },
        u"TLRstudentsum"_qs);
    runCommand(u"Btn_Student_Sum"_qs, m_context);
    QCOMPARE(referenceDate, QDate(2025, 5, 1));
}

QTEST_MAIN(TestReportWindowsDb)
#include "tst_report_windows_db.moc"
