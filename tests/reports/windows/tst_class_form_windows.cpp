// The windows of the class forms over a small school: the name sheet's
// settings window (defaults, the row limit of 両方, one class from the
// workbench) and the sheet it opens, the certificate's one-page window,
// and the main window's commands that open them.
#include "TestSchool.h"
#include "TestEngine.h"
#include "WhenOpen.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "data/school/SchoolInfo.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/ReportFonts.h"
#include "reports/windows/NameSheetLaunch.h"
#include "reports/windows/ReportCommands.h"
#include "reports/windows/ReportWindow.h"
#include "reports/windows/TForm_MeihyouSet.h"
#include "windows/CommandRegistry.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// Uses click() rather than setChecked() so that the QButtonGroup emits its click signals and the
// window reacts exactly as it would to the user picking that option.
void choose(TForm_MeihyouSet &window, const char *group, int index)
{
    window.findChild<QButtonGroup *>(QString::fromLatin1(group))->button(index)->click();
}

} // namespace

class TestClassFormWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void settingsStartAtTheirDefaults();
    void bothNotationsLimitTheRows();
    void workbenchClassIsPrintedAlone();
    void certificateWindowHasNoCounterOrRange();
    void photoCommandOpensItsWindow();

private:
    // Holds the database files for the whole test case; cleanupTestCase resets m_session
    // explicitly, and member order also destroys the session before this directory.
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    AppContext m_context;
    // Id of the pupil added with default fields; the certificate test passes it as the --pupil
    // argument of its window.
    int m_pupil = 0;
};

void TestClassFormWindows::initTestCase()
{
    installReportFonts();
    m_session = std::make_unique<DataSession>(QStringLiteral("class-form-windows"));
    // The schema must run on the fresh database before TestSchool writes any facts, classes or
    // pupils into it.
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();
    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    school.classRoom(1, QStringLiteral("1"), {}, QStringLiteral("佐藤 花子"));
    // The pupil added here is the only one whose id is kept; the five added next only fill class
    // 1.
    m_pupil = school.pupil({});
    school.pupils(1, QStringLiteral("1"), 5, false, 2);
    // Grade 9 with class code 特1 is the class the workbench test launches the name sheet for; the
    // pupil below is entered with grade 4 in that class.
    school.classRoom(9, QStringLiteral("特1"), QStringLiteral("なかよし学級"));
    school.pupil({.grade = 4, .classCode = QStringLiteral("特1"), .mei = QStringLiteral("四年生")});
    m_context.session = m_session.get();
    m_context.school = SchoolInfo::read(*m_session);
    // Commands are found by name in runCommand, so they must be registered before any test runs
    // one.
    registerReportCommands();
}

void TestClassFormWindows::cleanupTestCase()
{
    m_session.reset();
}

void TestClassFormWindows::settingsStartAtTheirDefaults()
{
    NameSheetSettings seen;
    QString caption;
    int maxRows = 0;
    // The checks below run after runCommand, so they rely on this callback having read the window
    // by then; clicking Btn_Close ends the window so that the command can finish.
    const auto look = whenOpen<TForm_MeihyouSet>([&](TForm_MeihyouSet &window) {
        caption = window.windowTitle();
        seen = window.settings();
        maxRows = window.findChild<QSpinBox *>(u"EditGyousuu"_qs)->maximum();
        window.findChild<QPushButton *>(u"Btn_Close"_qs)->click();
    });
    runCommand(u"Btn_Meihyou"_qs, m_context);
    QCOMPARE(caption, u"作成する名票に関する設定"_qs);
    QCOMPARE(seen.title, u"学　級　名　簿"_qs);
    QCOMPARE(seen.notation, NameSheetSettings::Notation::Kanji);
    QCOMPARE(seen.columns, 1);
    QCOMPARE(seen.heading, NameSheetSettings::Heading::Small);
    // The default of 40 rows sits under the spin box maximum of 50 checked next; the
    // both-notations test relies on that maximum dropping to 41.
    QCOMPARE(seen.rows, 40);
    QCOMPARE(maxRows, 50);
    QVERIFY(!seen.eldest && !seen.teacher);
    QVERIFY(seen.onlyClass.isEmpty()); // every class
}

void TestClassFormWindows::bothNotationsLimitTheRows()
{
    AppContext context = m_context;
    TForm_MeihyouSet window(context);
    auto *rows = window.findChild<QSpinBox *>(u"EditGyousuu"_qs);
    // Starts at 50 so that the switch to both notations must lower the value as well as the
    // maximum: 50 is clamped to 41, and a later 42 is clamped back to 41.
    rows->setValue(50);
    choose(window, "RadioGroup2", 2); // 両方
    QCOMPARE(rows->maximum(), 41);
    QCOMPARE(rows->value(), 41);
    rows->setValue(42);
    QCOMPARE(rows->value(), 41);
    choose(window, "RadioGroup1", 2); // three columns
    choose(window, "RadioGroup3", 1); // 中
    choose(window, "RadioGroup4", 0); // する
    const NameSheetSettings s = window.settings();
    QCOMPARE(s.notation, NameSheetSettings::Notation::Both);
    QCOMPARE(s.rows, 41);
    QCOMPARE(s.columns, 3);
    QCOMPARE(s.heading, NameSheetSettings::Heading::Medium);
    QVERIFY(s.eldest && !s.teacher);
    // Going back to the first notation restores the maximum of 50, so the limit of 41 belongs to
    // both notations only.
    choose(window, "RadioGroup2", 0);
    QCOMPARE(rows->maximum(), 50);
}

void TestClassFormWindows::workbenchClassIsPrintedAlone()
{
    NameSheetSettings seen;
    QString opened;
    // The sheet's watcher closes the name sheet, which lets the Btn_Make click below return so
    // that the settings window can then be closed.
    const auto sheet = whenOpen<ReportWindow>(
        [&](ReportWindow &window) {
            opened = window.objectName() + u' ' + window.windowTitle();
            window.close();
        },
        u"TLRMeihyou1"_qs);
    const auto settings = whenOpen<TForm_MeihyouSet>([&](TForm_MeihyouSet &window) {
        seen = window.settings();
        window.findChild<QPushButton *>(u"Btn_Make"_qs)->click(); // returns once the sheet is closed
        window.findChild<QPushButton *>(u"Btn_Close"_qs)->click();
    });
    // The grade and class passed here must come back as onlyGrade and onlyClass in the settings
    // window.
    launchNameSheet(m_context, u"9"_qs, u"特1"_qs);
    QCOMPARE(seen.onlyGrade, 9);
    QCOMPARE(seen.onlyClass, u"特1"_qs);
    QCOMPARE(opened, u"TLRMeihyou1 学級別名票"_qs);
}

void TestClassFormWindows::certificateWindowHasNoCounterOrRange()
{
    // The certificate window gets the pupil id and a --transfer switch with an empty value as its
    // parameters.
    ReportWindow w(reportKind(u"certificate"_qs),
                   {*m_session, m_context.school, {{u"--pupil"_qs, QString::number(m_pupil)}, {u"--transfer"_qs, {}}}});
    QCOMPARE(w.objectName(), u"TLRZaigakusyou"_qs);
    QCOMPARE(w.windowTitle(), u"在学証明書印刷"_qs);
    w.show();
    // Waits until the background rendering has stopped and the window reports it finished, so
    // visibility is checked on the settled window.
    QTRY_VERIFY(!w.isPumpRunning() && w.isFinished());
    // The message names the widget that failed, since three widgets are checked in one loop.
    for (const QString &name : {u"Memo1"_qs, u"Edit1"_qs, u"Edit2"_qs})
        QVERIFY2(!w.findChild<QWidget *>(name)->isVisible(), qPrintable(name));
}

void TestClassFormWindows::photoCommandOpensItsWindow()
{
    QString opened;
    const auto look = whenOpen<ReportWindow>([&opened](ReportWindow &window) {
        opened = window.objectName() + u' ' + window.windowTitle();
        window.close();
    });
    // The watcher closes the window it sees, so runCommand can come back and the captured name and
    // title can be compared.
    runCommand(u"Btn_Photo"_qs, m_context);
    QCOMPARE(opened, u"TLRPhoto 顔写真一覧"_qs);
}

QTEST_MAIN(TestClassFormWindows)
#include "tst_class_form_windows.moc"
