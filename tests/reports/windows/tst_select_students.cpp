// The pupil selection window over a small school: what each opener shows,
// the views and the tick buttons, the start row bounded by the rows, the
// presets' buttons and the file written at closing, a damaged presets
// file, and a form with nobody ticked. With PELMORA_REPORT_DEMO_DIR set, a
// picture of the window stays there to be looked at.
#include "MessageBoxes.h"
#include "TestSchool.h"
#include "TestEngine.h"

#include "data/engine/DataSession.h"
#include "data/schema/SchemaRoutine.h"
#include "reports/engine/ReportFonts.h"
#include "reports/selection/SelectionModel.h"
#include "reports/windows/LabelSettingsPanel.h"
#include "reports/windows/SelectionReportWindow.h"
#include "reports/windows/TForm_SelectStudents.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace pelmora;
using namespace pelmora::test;

// Registers SelectionOpener with the meta-type system so QTest::addColumn and QFETCH can carry it
// through the data rows of openerDecidesWhatShows.
Q_DECLARE_METATYPE(pelmora::SelectionOpener)

namespace {

// Counts the ticked rows of the table the model holds for the current view. In
// tickButtonsWorkOnTheCurrentViewOnly it gives 0 in the grade-1 view while grade 2's four pupils
// are still ticked.
int tickedCount(const TForm_SelectStudents &window)
{
    return int(window.model()->table().tickedRows().size());
}

} // namespace

// Each test builds its own window over one database that initTestCase fills once. Presets and
// warnings are reset before every test by init.
class TestSelectStudents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void openerDecidesWhatShows_data();
    void openerDecidesWhatShows();
    void tickButtonsWorkOnTheCurrentViewOnly();
    void switchingViewsKeepsTheWindowStill();
    void startRowIsBoundByRows();
    void presetsRegisterAndAreWrittenAtClosing();
    void damagedPresetsFileKeepsDefaults();
    void nothingTickedPrintsNothing();
    void fontDialogOpensOnTheLabelFont();

private:
    // Preset.ini sits in the program folder from the context; init deletes it, so a test that
    // wants presets writes the file before opening the window.
    QString presetPath() const { return QDir(m_context.programFolder).filePath(u"Preset.ini"_qs); }

    // Declared before m_session, so the temporary folder holding the database and program folder
    // is destroyed after the session.
    QTemporaryDir m_dir;
    std::unique_ptr<DataSession> m_session;
    AppContext m_context;
    // Filled by the prompts().warn hook set in initTestCase, so tests count warnings instead of a
    // box appearing.
    QStringList m_warnings;
};

void TestSelectStudents::initTestCase()
{
    // Fonts are installed once, before any window or font dialog is built.
    installReportFonts();
    // The session is configured on a fresh database and the schema is run before any school rows
    // are written.
    m_session = std::make_unique<DataSession>(QStringLiteral("select-students"));
    m_session->configure(freshDatabase(m_dir));
    SchemaRoutine(*m_session).run();
    TestSchool school(*m_session);
    school.facts(QStringLiteral("小学校"));
    // Three classes: 1-1, 1-2 and 2-1.
    school.classRoom(1, u"1"_qs, u"1年1組"_qs).classRoom(1, u"2"_qs, u"1年2組"_qs).classRoom(2, u"1"_qs, u"2年1組"_qs);
    // 3 + 2 + 4 pupils make the 9 rows of the school view; grade 1 has 3 + 2 = 5; class 1年2組 has
    // 2.
    school.pupils(1, u"1"_qs, 3, true).pupils(1, u"2"_qs, 2, false).pupils(2, u"1"_qs, 4, true);

    m_context.session = m_session.get();
    m_context.school = SchoolInfo::read(*m_session);
    m_context.programFolder = m_dir.filePath(u"program"_qs);
    // The program folder must exist before Preset.ini can be written into it.
    QDir().mkpath(m_context.programFolder);
    // Replaces the warning prompt for the whole run; the lambda captures this, so it relies on the
    // test object outliving every window.
    prompts().warn = [this](QWidget *, const QString &text) { m_warnings << text; };
}

void TestSelectStudents::init()
{
    // Clearing here keeps warnings from one test out of the next test's count.
    m_warnings.clear();
    QFile::remove(presetPath());
}

void TestSelectStudents::cleanupTestCase()
{
    // The session is dropped before the temporary folder under its database goes away.
    m_session.reset();
}

void TestSelectStudents::openerDecidesWhatShows_data()
{
    QTest::addColumn<SelectionOpener>("opener");
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("rows");
    // The bus roster opener hides the label panel and shows the bus button, listing all 9 pupils.
    QTest::newRow("bus roster button") << SelectionOpener::BusRoster << false << 9;
    QTest::newRow("name label button") << SelectionOpener::NameLabel << true << 9;
    // The class workbench lists only the class passed to showClass: the 2 pupils of 1年2組.
    QTest::newRow("class workbench") << SelectionOpener::ClassWorkbench << true << 2;
}

void TestSelectStudents::openerDecidesWhatShows()
{
    QFETCH(SelectionOpener, opener);
    QFETCH(bool, labels);
    QFETCH(int, rows);
    TForm_SelectStudents window(m_context, opener);
    // showClass is called before show, so the window opens already on that class.
    if (opener == SelectionOpener::ClassWorkbench)
        window.showClass(u"1年2組"_qs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), u"印刷対象者選択"_qs);
    QCOMPARE(window.labelSettings()->isVisible(), labels);
    QCOMPARE(window.labelButton()->isVisible(), labels);
    QCOMPARE(window.busButton()->isVisible(), !labels);
    QCOMPARE(window.model()->rowCount(), rows);
    // Every listed row starts ticked, so the ticked count equals the row count.
    QCOMPARE(tickedCount(window), rows);
    if (opener == SelectionOpener::ClassWorkbench) {
        QVERIFY(window.classes()->isVisible());
        QCOMPARE(window.classes()->currentText(), u"1年2組"_qs);
    }
    // The picture is written only when the variable is set; the file name uses the opener's
    // integer value.
    const QString dir = qEnvironmentVariable("PELMORA_REPORT_DEMO_DIR");
    if (!dir.isEmpty())
        window.grab().save(QDir(dir).filePath(u"select-students-%1.png"_qs.arg(int(opener))));
}

void TestSelectStudents::tickButtonsWorkOnTheCurrentViewOnly()
{
    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    window.show();
    // The grade view starts on grade 1: 3 + 2 = 5 rows.
    window.extraction()->button(TForm_SelectStudents::Grade)->click();
    QVERIFY(window.grades()->isVisible());
    QCOMPARE(window.model()->rowCount(), 5); // grade 1
    // Select-none unticks only the 5 grade-1 rows shown.
    window.findChild<QPushButton *>(u"Btn_SelectNone"_qs)->click();
    QCOMPARE(tickedCount(window), 0);
    window.extraction()->button(TForm_SelectStudents::School)->click();
    QVERIFY(!window.grades()->isVisible());
    QCOMPARE(window.model()->rowCount(), 9);
    // Back in the school view, 9 − 5 = 4 grade-2 pupils are still ticked.
    QCOMPARE(tickedCount(window), 4);
    // Select-all in the school view ticks all 9 rows.
    window.findChild<QPushButton *>(u"Btn_SelectAll"_qs)->click();
    QCOMPARE(tickedCount(window), 9);
}

void TestSelectStudents::switchingViewsKeepsTheWindowStill()
{
    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize size = window.size();
    const QPoint panel = window.labelSettings()->pos();
    // The views are visited in turn, ending back on Class; after each click, pending events are
    // processed before the size and panel position are compared.
    for (const int view : {TForm_SelectStudents::Grade, TForm_SelectStudents::Class, TForm_SelectStudents::School,
                           TForm_SelectStudents::Class}) {
        window.extraction()->button(view)->click();
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), size);
        QCOMPARE(window.labelSettings()->pos(), panel);
    }
}

void TestSelectStudents::startRowIsBoundByRows()
{
    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    LabelSettingsPanel *panel = window.labelSettings();
    // With rows at 10, asking for start row 15 is clamped to 10, and settings().kaisi_gyou follows
    // the spin box.
    panel->rows()->setValue(10);
    panel->startRow()->setValue(15);
    QCOMPARE(panel->startRow()->value(), 10);
    QCOMPARE(panel->settings().kaisi_gyou, 10);
}

void TestSelectStudents::presetsRegisterAndAreWrittenAtClosing()
{
    QFile file(presetPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Preset1 has a name and Gyousuu 6, Preset2 is an empty section, and there is no Preset3.
    file.write("[Preset1]\nPresetName=A4 12面\nGyousuu=6\nRetusuu=2\n[Preset2]\n");
    file.close();

    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    LabelSettingsPanel *panel = window.labelSettings();
    // The first preset is loaded at opening; a section without a name shows the default one.
    QCOMPARE(panel->settings().Gyousuu, 6);
    QCOMPARE(panel->presetName()->text(), u"A4 12面"_qs);
    QCOMPARE(panel->loadButton(1)->text(), u"A4 12面"_qs);
    // Preset2 has no PresetName, so its button shows the default name.
    QCOMPARE(panel->loadButton(2)->text(), u"コクヨLBP-7656"_qs);
    // Slot 3 has no section, so its load button is disabled.
    QCOMPARE(panel->loadButton(3)->text(), u"未登録"_qs);
    QVERIFY(!panel->loadButton(3)->isEnabled());

    panel->rows()->setValue(9);
    panel->presetName()->setText(u"九行"_qs);
    // Registering stores the current rows, 9, and the typed name in slot 3, and enables its load
    // button at once.
    panel->registerButton(3)->click();
    QCOMPARE(panel->loadButton(3)->text(), u"九行"_qs);
    QVERIFY(panel->loadButton(3)->isEnabled());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("[Preset3]")); // not before the window closes
    file.close();

    // Loading switches the settings between slot 1 (Gyousuu 6) and slot 3 (Gyousuu 9), and slot 3
    // also brings back its name.
    panel->loadButton(1)->click();
    QCOMPARE(panel->settings().Gyousuu, 6);
    panel->loadButton(3)->click();
    QCOMPARE(panel->settings().Gyousuu, 9);
    QCOMPARE(panel->presetName()->text(), u"九行"_qs);

    // Closing the window is what writes the registered preset to the file.
    window.reject();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("[Preset3]"));
    QVERIFY(text.contains("PresetName=九行"));
    QVERIFY(m_warnings.isEmpty());
}

void TestSelectStudents::damagedPresetsFileKeepsDefaults()
{
    QFile file(presetPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes 0xff 0xfe make the file damaged.
    file.write("[Preset1]\nGyousuu=6\n\xff\xfe garbage\n");
    file.close();
    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Exactly one warning, naming the file's path.
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings.first().contains(presetPath()), qPrintable(m_warnings.first()));
    // Gyousuu stays at the default 21, not the 6 in the damaged file: nothing from it is taken.
    QCOMPARE(window.labelSettings()->settings().Gyousuu, 21);
    window.reject();
    // Nothing registered: the file stays as it was.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("garbage"));
}

void TestSelectStudents::nothingTickedPrintsNothing()
{
    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    window.show();
    // Untick every row before asking for labels.
    window.findChild<QPushButton *>(u"Btn_SelectNone"_qs)->click();
    MessageBoxes boxes;
    QString opened;
    // Btn_LabelClick opens the report modally and blocks; the timer fires inside that modal loop,
    // records the report's object name and rejects it, so the call returns.
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *report = qobject_cast<SelectionReportWindow *>(QApplication::activeModalWidget())) {
            opened = report->objectName();
            report->reject();
        }
    });
    poll.start(20);
    window.Btn_LabelClick();
    // The report window still opens with nothing ticked.
    QCOMPARE(opened, u"TLRNameLabel"_qs);
    // MessageBoxes records one box, with exactly this text.
    QCOMPARE(boxes.texts, QStringList{u"印刷対象データがありません．"_qs});
}

void TestSelectStudents::fontDialogOpensOnTheLabelFont()
{
    QFile file(presetPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A preset carrying a font name and size, loaded at opening.
    file.write("[Preset1]\nPresetName=明朝\nFont.name=ＭＳ 明朝\nFont.size=14\n");
    file.close();
    TForm_SelectStudents window(m_context, SelectionOpener::NameLabel);
    window.show();
    LabelSettingsPanel *panel = window.labelSettings();
    QCOMPARE(panel->settings().font.name, u"ＭＳ 明朝"_qs);
    QFont shown;
    QTimer poll;
    // Same polling pattern: the timer accepts the font dialog from inside its modal loop after
    // recording the font it opened on.
    connect(&poll, &QTimer::timeout, this, [&shown] {
        if (auto *dialog = qobject_cast<QFontDialog *>(QApplication::activeModalWidget())) {
            shown = dialog->currentFont();
            dialog->accept();
        }
    });
    poll.start(20);
    window.findChild<QPushButton *>(u"FontButton"_qs)->click();
    // The Mincho face the labels print in, not the interface's gothic.
    QCOMPARE(shown.family(), u"BIZ UDMincho"_qs);
    // The size comes from Font.size in the preset.
    QCOMPARE(shown.pointSize(), 14);
    // Taken as it opened, the preset keeps its name.
    QCOMPARE(panel->settings().font.name, u"ＭＳ 明朝"_qs);
    window.reject();
}

QTEST_MAIN(TestSelectStudents)
#include "tst_select_students.moc"
