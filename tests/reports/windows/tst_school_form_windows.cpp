// The launchers of the district, walking-group and year-end forms: their
// messages when the master table is empty, the walking-group choice and
// the diploma numbering before the notice.
#include "MessageBoxes.h"
#include "TestEngine.h"
#include "TestSchool.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/district/DistrictLayout.h"
#include "reports/district/DistrictReport.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/TextItem.h"
#include "reports/walking/WalkingLayout.h"
#include "reports/walking/WalkingReport.h"
#include "reports/windows/ReportCommands.h"
#include "reports/windows/ReportWindow.h"
#include "reports/windows/TDlg_Select_Toukou.h"
#include "reports/windows/TFormNumInput.h"
#include "windows/CommandRegistry.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// Runs `step` on the modal window of class `Window` once it is open.
template <typename Window>
std::unique_ptr<QTimer> whenOpen(const std::function<void(Window &)> &step)
{
    // Polls every 20 ms for the active modal widget. The timer stops before `step` runs, so a step
    // that opens its own event loop cannot get the same window again; the caller owns the timer,
    // and destroying it ends the watch, which is why each test block holds its watcher in a scoped
    // constant.
    auto poll = std::make_unique<QTimer>();
    QTimer *timer = poll.get();
    // `step` is captured by value because the lambda outlives this call.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        if (auto *window = qobject_cast<Window *>(QApplication::activeModalWidget())) {
            timer->stop();
            step(*window);
        }
    });
    timer->start(20);
    return poll;
}

} // namespace

class TestSchoolFormWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void emptyMasterTablesAreToldAndNothingOpens();
    void districtCommandsOpenTheirVariant();
    void walkingGroupChoiceOpensTheMode();
    void numberDialogTakesTheNumberingTexts();
    void numberingThenNoticeAlsoAfterCancel();

private:
    // The object name and the text of `item` of the report a command opens;
    // empty when none opens.
    QStringList openedBy(const QString &command, const std::function<QString(const Report &)> &look = {});
    QVariant diplomaNumber();

    // Held by pointer so that init can make a new directory for each test function; cleanup frees
    // the session before the directory.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataSession> m_session;
    AppContext m_context;
    QStringList m_status;
};

// Runs before every test function, so each one starts on a new database holding only the school
// facts, with no data left by another test.
void TestSchoolFormWindows::init()
{
    installReportFonts();
    m_dir = std::make_unique<QTemporaryDir>();
    m_session = std::make_unique<DataSession>(QStringLiteral("school-form-windows"));
    m_session->configure(freshDatabase(*m_dir));
    SchemaRoutine(*m_session).run();
    TestSchool(*m_session).facts(QStringLiteral("小学校"));
    // Resetting the context clears any callback a previous test installed before showStatus is set
    // again.
    m_context = AppContext{};
    m_context.session = m_session.get();
    m_context.school = SchoolInfo::read(*m_session);
    m_status.clear();
    // Collects status-line texts so that the numbering test can check what the diploma command
    // reported.
    m_context.showStatus = [this](const QString &text) { m_status << text; };
    registerReportCommands();
}

void TestSchoolFormWindows::cleanup()
{
    m_session.reset();
    m_dir.reset();
}

// The watcher sees only a report window that is the active modal widget; it records the object
// name, adds the text chosen by `look` when one is given, and closes the window. The list stays
// empty when no such window opened during runCommand.
QStringList TestSchoolFormWindows::openedBy(const QString &command, const std::function<QString(const Report &)> &look)
{
    QStringList opened;
    const auto watch = whenOpen<ReportWindow>([&](ReportWindow &window) {
        opened << window.objectName();
        if (look)
            opened << look(*window.report());
        window.close();
    });
    runCommand(command, m_context);
    return opened;
}

QVariant TestSchoolFormWindows::diplomaNumber()
{
    // Reads DIPLOMA_NO from the first row of student_mst; the numbering test adds a single pupil,
    // so that row is the pupil's.
    return m_session->scalar(QStringLiteral("SELECT DIPLOMA_NO FROM student_mst"));
}

void TestSchoolFormWindows::emptyMasterTablesAreToldAndNothingOpens()
{
    MessageBoxes boxes;
    // Both district commands must say the district message and open nothing.
    QVERIFY(openedBy(u"Btn_Tikumeibo"_qs).isEmpty());
    QVERIFY(openedBy(u"Btn_Tikumeibo2"_qs).isEmpty());
    bool dialogShown = false;
    // This watcher confirms that the walking-group command refuses before it shows its selection
    // dialog.
    const auto dialog = whenOpen<TDlg_Select_Toukou>([&](TDlg_Select_Toukou &d) {
        dialogShown = true;
        d.reject();
    });
    QVERIFY(openedBy(u"Btn_Toukouhan"_qs).isEmpty());
    QVERIFY(!dialogShown);
    QCOMPARE(boxes.texts, (QStringList{u"地区データが登録されていません．"_qs, u"地区データが登録されていません．"_qs,
                                       u"登校班データが登録されていません．"_qs}));
}

void TestSchoolFormWindows::districtCommandsOpenTheirVariant()
{
    TestSchool school(*m_session);
    const int district = school.district(u"北町"_qs);
    // One pupil in a household of the new district gives the district forms data to open on.
    school.pupil({.household = school.household({{u"TIKU_ID"_qs, district}}), .brotherOrder = 1});
    const auto heading = [](const Report &report) {
        // The static_cast depends on the command opening a district report; the object name in the
        // same list confirms which report opened.
        return static_cast<const DistrictReport &>(report).layout().LRHead1->text();
    };
    QCOMPARE(openedBy(u"Btn_Tikumeibo"_qs, heading), (QStringList{u"TLRTikumeibo"_qs, u"住　　　　　所"_qs}));
    QCOMPARE(openedBy(u"Btn_Tikumeibo2"_qs, heading), (QStringList{u"TLRTikumeibo"_qs, u"登　　校　　班"_qs}));
}

void TestSchoolFormWindows::walkingGroupChoiceOpensTheMode()
{
    // One walking group is enough for the command to reach its selection dialog.
    TestSchool(*m_session).walkingGroup(1, u"北"_qs);
    const auto grades = [](const Report &report) {
        return static_cast<const WalkingReport &>(report).layout().LRGrades->text();
    };
    {
        // Each block holds its watcher only for its own run, so each run of the command is
        // answered by exactly one choice.
        const auto cancel = whenOpen<TDlg_Select_Toukou>([](TDlg_Select_Toukou &d) {
            QCOMPARE(d.windowTitle(), u"登校班名簿の選択"_qs);
            d.findChild<QPushButton *>(u"Btn_Cancel"_qs)->click();
        });
        QVERIFY(openedBy(u"Btn_Toukouhan"_qs, grades).isEmpty());
    }
    {
        const auto next = whenOpen<TDlg_Select_Toukou>(
            [](TDlg_Select_Toukou &d) { d.findChild<QPushButton *>(u"Btn_Next"_qs)->click(); });
        QCOMPARE(openedBy(u"Btn_Toukouhan"_qs, grades), (QStringList{u"TLRToukoumeibo"_qs, u"新入学児～５年生"_qs}));
    }
    {
        const auto current = whenOpen<TDlg_Select_Toukou>(
            [](TDlg_Select_Toukou &d) { d.findChild<QPushButton *>(u"Btn_Current"_qs)->click(); });
        QCOMPARE(openedBy(u"Btn_Toukouhan"_qs, grades), (QStringList{u"TLRToukoumeibo"_qs, u"１年生～６年生"_qs}));
    }
}

void TestSchoolFormWindows::numberDialogTakesTheNumberingTexts()
{
    TFormNumInput dialog;
    QCOMPARE(dialog.windowTitle(), u"印刷枚数の指定"_qs);
    // Before setTexts the dialog asks for a count and starts at 1.
    QCOMPARE(dialog.value(), 1);
    dialog.setTexts(u"卒業証書番号設定"_qs, u"何号から開始しますか？"_qs, u"号"_qs);
    QCOMPARE(dialog.windowTitle(), u"卒業証書番号設定"_qs);
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    QVERIFY(labels.contains(u"何号から開始しますか？"_qs) && labels.contains(u"号"_qs));
    auto *edit = dialog.findChild<QSpinBox *>(u"NumEdit"_qs);
    // The spin box accepts 0 up to 99999.
    QCOMPARE(edit->minimum(), 0);
    QCOMPARE(edit->maximum(), 99999);
}

void TestSchoolFormWindows::numberingThenNoticeAlsoAfterCancel()
{
    // A grade-6 pupil gives the diploma command a pupil to number.
    TestSchool(*m_session).pupil({.grade = 6});
    {
        const auto cancel = whenOpen<TFormNumInput>([](TFormNumInput &d) {
            // The value is set before reject, so the check that nothing was stored shows that the
            // cancelled value is dropped, while the notice still opens.
            d.setValue(500);
            d.reject();
        });
        QCOMPARE(openedBy(u"Btn_Prt_Zenkatei"_qs), QStringList{u"TLRZenkatei"_qs});
        QVERIFY(diplomaNumber().isNull());
        QVERIFY(m_status.isEmpty());
    }
    {
        const auto ok = whenOpen<TFormNumInput>([](TFormNumInput &d) {
            d.setValue(101);
            d.accept();
        });
        QCOMPARE(openedBy(u"Btn_Prt_Zenkatei"_qs), QStringList{u"TLRZenkatei"_qs});
        // Accepting with 101 stores 101 for the only pupil, and the status line names the numbered
        // range, which for one pupil is 101 to 101.
        QCOMPARE(diplomaNumber().toInt(), 101);
        // The backup was written first, and the status line names it.
        QCOMPARE(m_status.size(), 1);
        QVERIFY2(m_status.first().contains(u"101〜101"_qs) && m_status.first().contains(u"バックアップ"_qs),
                 qPrintable(m_status.first()));
    }
    // This command opens a report under the same object name, TLRZenkatei.
    QCOMPARE(openedBy(u"Btn_Prt_Sotudai"_qs), QStringList{u"TLRZenkatei"_qs});
}

QTEST_MAIN(TestSchoolFormWindows)
#include "tst_school_form_windows.moc"
