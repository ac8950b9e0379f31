// The report window over the demo roster (ten pupils a page): preview and
// sheets, the background rendering and its end, page commands, the print
// range, the print dialog, printing, PDF and the messages.
#include "../engine/DemoReport.h"
#include "MessageBoxes.h"
#include "PrintDialogs.h"

#include "reports/engine/PreviewControl.h"
#include "reports/windows/TBaseLRep.h"
#include "reports/windows/TForm_InputDate.h"
#include "widgets/EraDateEdit.h"

#include <QAction>
#include <QFileDialog>
#include <QStatusBar>
#include <QTimer>
#include <QLineEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace pelmora;
using namespace pelmora::test;

namespace {

// A report window over a DemoReport of `pupils` rows; the window takes ownership of the report,
// and `demo` keeps a pointer to read how far it has been laid out.
class DemoWindow : public TBaseLRep
{
public:
    explicit DemoWindow(int pupils, bool withMaster = true)
    {
        auto report = std::make_unique<DemoReport>(pupils);
        // The pointer is taken before the move, because `report` is empty once ownership passes to
        // setReport.
        demo = report.get();
        // Without a master the preview answers with a message instead of pages, which
        // nothingToShowIsSaid checks.
        if (!withMaster)
            report->setMaster(nullptr);
        setReport(std::move(report));
    }

    QAction *action(const char *name) const { return findChild<QAction *>(QLatin1String(name)); }
    QLineEdit *box(const char *name) const { return findChild<QLineEdit *>(QLatin1String(name)); }
    // Counts the pages the report has laid out so far, which shows how far rendering got, not how
    // many pages the report would have in all.
    int pagesLaidOut() const { return demo->pagesLaidOut(); }

    DemoReport *demo = nullptr;
};

// Counts page objects in a PDF file, or returns -1 when the file cannot be opened; the
// print-dialog table uses -1 to mean that no file was written.
int pdfPageCount(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // The negative lookahead keeps the /Pages tree node from counting as a page, and Latin-1 keeps
    // each byte as a single character so binary streams cannot break the scan.
    static const QRegularExpression pageObject(u"/Type\\s*/Page(?!s)"_qs);
    return int(QString::fromLatin1(file.readAll()).count(pageObject));
}

// The print dialog's own controls, by the names Qt gives them.
QSpinBox *dialogBox(QPrintDialog &dialog, const char *name)
{
    return dialog.findChild<QSpinBox *>(QLatin1String(name));
}

void typeInto(QLineEdit *box, const QString &text)
{
    // Selecting everything first makes the typed text replace what the box held; keyClicks sends
    // real key events, so the box's editing handlers run. Focus stays in the box, so callers move
    // focus elsewhere when they need the value committed.
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void captionAndCommandsOfTheWindow();
    void previewShowsFirstPageAndRendersTheRestInTheBackground();
    void viewHoldsPagesByScale_data();
    void viewHoldsPagesByScale();
    void pageCommandsFollowTheStoredViews();
    void pauseHoldsTheRenderingAndResumeFinishesIt();
    void closingEndsTheRenderingWithoutAnotherPage_data();
    void closingEndsTheRenderingWithoutAnotherPage();
    void nothingToShowIsSaid_data();
    void nothingToShowIsSaid();
    void rangeBoxTakesIntegersOnly();
    void enterMovesToTheNextBox();
    void printsOnlyTheRangeAndStopsAfterIt();
    void rangeOutsideTheReportPrintsNothing_data();
    void rangeOutsideTheReportPrintsNothing();
    void rangePastTheEndSaysHowManyPages();
    void printDialogSendsTheRangeChosenThere_data();
    void printDialogSendsTheRangeChosenThere();
    void countDateRefusesADayThatDoesNotExist_data();
    void countDateRefusesADayThatDoesNotExist();
    void printWithoutPrinterOffersPdf();
    void savesWholeReportOrRangeAsPdf();

private:
    QTemporaryDir m_dir;
};

void TestReportWindow::initTestCase()
{
    installReportFonts();
    QVERIFY(m_dir.isValid());
}

void TestReportWindow::captionAndCommandsOfTheWindow()
{
    DemoWindow w(5);
    QCOMPARE(w.windowTitle(), u"児童名簿"_qs);
    // Each row pairs an action's object name with its caption and shortcut; an empty QString
    // stands for an action that has no shortcut.
    const struct
    {
        const char *name;
        QString caption;
        QString shortcut;
    } commands[] = {
        {"ActPreview", u"画面表示(&V)"_qs, u"Ctrl+V"_qs},   {"Act80", u"80%(&8)"_qs, QString()},
        {"Act50", u"50%(&5)"_qs, QString()},               {"Act25", u"25%(&2)"_qs, QString()},
        {"ActPrint", u"印刷(&P)"_qs, u"Ctrl+P"_qs},        {"ActFirstPage", u"先頭ページ(&F)"_qs, u"Ctrl+F"_qs},
        {"ActPriorPage", u"前ページ(&R)"_qs, u"Ctrl+R"_qs}, {"ActNextPage", u"次ページ(&N)"_qs, u"Ctrl+N"_qs},
        {"ActLastPage", u"最終ページ(&L)"_qs, u"Ctrl+L"_qs}, {"ActSuspend", u"一時停止(&S)"_qs, u"Ctrl+S"_qs},
        {"ActExit", u"終了(&X)"_qs, QString()},            {"ActSavePdf", u"PDF保存"_qs, QString()},
    };
    for (const auto &c : commands) {
        QAction *action = w.action(c.name);
        QVERIFY2(action, c.name);
        QCOMPARE(action->text(), c.caption);
        QCOMPARE(action->shortcut().toString(), c.shortcut);
    }
    QCOMPARE(w.action("ActNextPage")->iconText(), u">"_qs);
    QCOMPARE(w.action("ActSuspend")->toolTip(), u"一時停止"_qs);
    // A lone slash is the counter before any view exists; both sides are filled only after a
    // preview.
    QCOMPARE(w.counterText(), u"/"_qs);
    QVERIFY(!w.action("ActNextPage")->isEnabled());
    QVERIFY(!w.action("ActSuspend")->isEnabled());
}

void TestReportWindow::previewShowsFirstPageAndRendersTheRestInTheBackground()
{
    // At ten pupils a page, 35 pupils make four pages, the last holding five.
    DemoWindow w(35); // four pages
    w.show();
    w.action("ActPreview")->trigger();
    // Right after the trigger only the first view exists, so the counter reads 1/1; it grows to
    // 1/4 once the background rendering has stored the other three views.
    QCOMPARE(w.counterText(), u"1/1"_qs);
    QVERIFY(w.isPumpRunning());
    QVERIFY(w.action("ActSuspend")->isEnabled());
    QTRY_VERIFY(!w.isPumpRunning());
    QCOMPARE(w.counterText(), u"1/4"_qs);
    QCOMPARE(w.pagesLaidOut(), 4);
    QVERIFY(!w.action("ActSuspend")->isEnabled());
}

void TestReportWindow::viewHoldsPagesByScale_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<int>("pagesInFirstView");
    QTest::newRow("full size") << u"ActPreview"_qs << 1;
    QTest::newRow("80 %") << u"Act80"_qs << 1;
    QTest::newRow("50 %") << u"Act50"_qs << 4;
    QTest::newRow("25 %") << u"Act25"_qs << 16;
}

void TestReportWindow::viewHoldsPagesByScale()
{
    QFETCH(QString, scale);
    QFETCH(int, pagesInFirstView);
    // 200 pupils at ten a page give twenty pages. Next after the first view lays out one more
    // view, capped at twenty: at 25 % a view holds 16 pages, so two views would be 32 and stop at
    // 20.
    DemoWindow w(200); // twenty pages
    w.show();
    w.findChild<QAction *>(scale)->trigger();
    // Pausing at once keeps the background rendering from adding pages, so pagesLaidOut equals the
    // pages of the first view alone.
    w.action("ActSuspend")->trigger(); // before the first background step
    QCOMPARE(w.pagesLaidOut(), pagesInFirstView);
    QCOMPARE(w.counterText(), u"1/1"_qs);
    // "次ページ" after the last stored view renders the next view.
    QVERIFY(w.action("ActNextPage")->isEnabled());
    w.action("ActNextPage")->trigger();
    QCOMPARE(w.counterText(), u"2/2"_qs);
    QCOMPARE(w.pagesLaidOut(), qMin(20, 2 * pagesInFirstView));
}

void TestReportWindow::pageCommandsFollowTheStoredViews()
{
    DemoWindow w(35);
    w.show();
    w.action("ActPreview")->trigger();
    // The four views must all be stored before paging, so that Last goes to 4/4 and no command
    // lays out a new page.
    QTRY_VERIFY(!w.isPumpRunning());
    QVERIFY(!w.action("ActFirstPage")->isEnabled());
    QVERIFY(!w.action("ActPriorPage")->isEnabled());
    QVERIFY(w.action("ActNextPage")->isEnabled());
    w.action("ActLastPage")->trigger();
    QCOMPARE(w.counterText(), u"4/4"_qs);
    QVERIFY(!w.action("ActNextPage")->isEnabled());
    QVERIFY(!w.action("ActLastPage")->isEnabled());
    w.action("ActPriorPage")->trigger();
    QCOMPARE(w.counterText(), u"3/4"_qs);
    w.action("ActNextPage")->trigger();
    QCOMPARE(w.counterText(), u"4/4"_qs);
    w.action("ActFirstPage")->trigger();
    QCOMPARE(w.counterText(), u"1/4"_qs);
    // Paging only moves between stored views, so the count of laid-out pages stays at the four the
    // preview made.
    QCOMPARE(w.pagesLaidOut(), 4);
}

void TestReportWindow::pauseHoldsTheRenderingAndResumeFinishesIt()
{
    DemoWindow w(200);
    w.show();
    w.action("ActPreview")->trigger();
    QAction *suspend = w.action("ActSuspend");
    suspend->trigger();
    QVERIFY(suspend->isChecked());
    // Taken after pausing, so any later rise can come only from paging; the 100 ms wait shows that
    // the paused rendering adds nothing.
    const int held = w.pagesLaidOut();
    QTest::qWait(100);
    QCOMPARE(w.pagesLaidOut(), held);
    // Paging and zooming go on while it is paused.
    w.action("ActNextPage")->trigger();
    // At full size a view holds one page, so moving past the last stored view lays out exactly one
    // more page.
    QCOMPARE(w.pagesLaidOut(), held + 1);
    suspend->trigger();
    QVERIFY(!suspend->isChecked());
    QTRY_VERIFY(!w.isPumpRunning());
    QCOMPARE(w.pagesLaidOut(), 20);
    // Resuming lays out all twenty pages while leaving the view on the second one, where the
    // paging had moved it.
    QCOMPARE(w.counterText(), u"2/20"_qs);
}

void TestReportWindow::closingEndsTheRenderingWithoutAnotherPage_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
}

void TestReportWindow::closingEndsTheRenderingWithoutAnotherPage()
{
    QFETCH(bool, paused);
    // 2000 pupils make two hundred pages, too many to finish in the 30 ms wait, so the rendering
    // is still running, or paused, at close.
    DemoWindow w(2000); // two hundred pages: the rendering is still on
    w.show();
    w.action("ActPreview")->trigger();
    QTest::qWait(30);
    if (paused)
        w.action("ActSuspend")->trigger();
    QVERIFY(w.isPumpRunning());
    w.close();
    const int atClose = w.pagesLaidOut();
    QVERIFY(atClose < 200);
    QTest::qWait(100);
    QVERIFY(!w.isPumpRunning());
    // The count taken at close must not grow afterwards, in either the running or the paused case.
    QCOMPARE(w.pagesLaidOut(), atClose);
}

void TestReportWindow::nothingToShowIsSaid_data()
{
    QTest::addColumn<int>("pupils");
    QTest::addColumn<bool>("withMaster");
    QTest::addColumn<QString>("message");
    // The first row keeps five pupils but has no master; the second has a master but no pupils,
    // and each row expects its own single message.
    QTest::newRow("no master records") << 5 << false << u"dsMast.DataSet にデータセットを指定してください．"_qs;
    QTest::newRow("no record") << 0 << true << u"印刷対象データがありません．"_qs;
}

void TestReportWindow::nothingToShowIsSaid()
{
    QFETCH(int, pupils);
    QFETCH(bool, withMaster);
    QFETCH(QString, message);
    DemoWindow w(pupils, withMaster);
    w.show();
    // Set up before the preview so that the message box it raises is recorded in boxes.texts.
    MessageBoxes boxes;
    w.action("ActPreview")->trigger();
    QCOMPARE(boxes.texts, QStringList{message});
    QCOMPARE(w.pagesLaidOut(), 0);
    QVERIFY(!w.isPumpRunning());
    QCOMPARE(w.counterText(), u"/"_qs);
}

void TestReportWindow::rangeBoxTakesIntegersOnly()
{
    DemoWindow w(35);
    w.show();
    w.activateWindow();
    // The window must be active so that moving focus between the range boxes really happens, and
    // the move commits what was typed.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit *from = w.box("Edit1");
    QLineEdit *to = w.box("Edit2");
    MessageBoxes boxes;

    typeInto(from, u"3"_qs);
    to->setFocus();
    // Moving focus to Edit2 commits Edit1: a valid 3 becomes the start of the print range.
    QTRY_COMPARE(w.report()->page().setup().printRange.first, 3);

    typeInto(from, u"abc"_qs);
    to->setFocus();
    // Text that is not an integer is refused with one message, and focus goes back to the box with
    // the text selected, so the range keeps its earlier start of 3.
    QTRY_COMPARE(boxes.texts, QStringList{u"'abc' は整数ではありません"_qs});
    QTRY_COMPARE(QApplication::focusWidget(), from);
    // The extra wait catches a second message that the focus moving back and forth could raise;
    // exactly one is expected.
    QTest::qWait(100);
    QCOMPARE(boxes.texts.size(), 1); // said once
    QCOMPARE(from->selectedText(), u"abc"_qs);
    QCOMPARE(w.report()->page().setup().printRange.first, 3);

    // 0 empties the box and opens that end of the range.
    typeInto(from, u"0"_qs);
    to->setFocus();
    QTRY_COMPARE(w.report()->page().setup().printRange.first, 0);
    QCOMPARE(from->text(), QString());
}

void TestReportWindow::enterMovesToTheNextBox()
{
    DemoWindow w(5);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QLineEdit *from = w.box("Edit1");
    from->setFocus();
    // Return in the first box moves focus to the second and leaves the empty box empty.
    QTest::keyClick(from, Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), w.box("Edit2"));
    QCOMPARE(from->text(), QString());
}

void TestReportWindow::printsOnlyTheRangeAndStopsAfterIt()
{
    // The printer goes to a PDF file so that the pages printed can be counted from the file.
    DemoWindow w(100); // ten pages
    w.show();
    const QString file = m_dir.filePath(u"range.pdf"_qs);
    w.printer().setOutputFormat(QPrinter::PdfFormat);
    w.printer().setOutputFileName(file);
    typeInto(w.box("Edit1"), u"3"_qs);
    typeInto(w.box("Edit2"), u"5"_qs); // still being edited: print takes it first
    MessageBoxes boxes;
    // The dialog opens on the range of the boxes and the window's printer.
    int shownFrom = 0, shownTo = 0;
    // Reads the dialog's page spin boxes to check that it opens on the range typed into the
    // window, including the 5 that had not yet been committed.
    PrintDialogs dialogs([&](QPrintDialog &dialog) {
        shownFrom = dialogBox(dialog, "from")->value();
        shownTo = dialogBox(dialog, "to")->value();
    });
    w.action("ActPrint")->trigger();
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(shownFrom, 3);
    QCOMPARE(shownTo, 5);
    // Pages 3 to 5 give three printed pages, and rendering stops at page 5, not at ten, which
    // pagesLaidOut shows.
    QCOMPARE(pdfPageCount(file), 3);
    QCOMPARE(w.pagesLaidOut(), 5);
    QVERIFY(!w.findChild<QDialog *>(u"PrintingBox"_qs)->isVisible());
}

void TestReportWindow::rangeOutsideTheReportPrintsNothing_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("dialogs");
    // Said before the print dialog, which would make it one page.
    QTest::newRow("ending before it starts") << u"5"_qs << u"3"_qs << u"印刷ページ範囲が正しくありません．"_qs << 0;
    // Ten pages: no blank sheet goes out, and no "0 pages printed".
    QTest::newRow("starting after the last page") << u"11"_qs << QString() << u"印刷対象データがありません．"_qs << 1;
}

void TestReportWindow::rangeOutsideTheReportPrintsNothing()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    DemoWindow w(100);
    w.show();
    const QString file = m_dir.filePath(u"outside-range.pdf"_qs);
    w.printer().setOutputFormat(QPrinter::PdfFormat);
    w.printer().setOutputFileName(file);
    typeInto(w.box("Edit1"), from);
    if (!to.isEmpty())
        typeInto(w.box("Edit2"), to);
    MessageBoxes boxes;
    PrintDialogs dialogs;
    w.action("ActPrint")->trigger();
    QCOMPARE(boxes.texts, QStringList{message});
    QTEST(dialogs.shown, "dialogs");
    // No PDF may exist, and the printing box must be hidden again after the refusal.
    QVERIFY(!QFile::exists(file));
    QVERIFY(!w.findChild<QDialog *>(u"PrintingBox"_qs)->isVisible());
}

void TestReportWindow::printDialogSendsTheRangeChosenThere_data()
{
    QTest::addColumn<QString>("from"); // typed into the window's range boxes
    QTest::addColumn<QString>("to");
    // Rows ending in "cancel" press the dialog's cancel; the other two set the dialog's own range
    // or pick all pages.
    QTest::addColumn<QString>("choice"); // "4-6", "all" or "cancel" in the dialog
    QTest::addColumn<int>("pages");      // -1: nothing printed
    QTest::addColumn<QString>("fromAfter");
    QTest::addColumn<QString>("toAfter");
    // A range chosen in the dialog prints three pages and writes 4 and 6 back into the boxes;
    // "all" prints all ten and empties the boxes; cancelling prints nothing and leaves the boxes
    // as they were typed.
    QTest::newRow("a range chosen there") << QString() << QString() << u"4-6"_qs << 3 << u"4"_qs << u"6"_qs;
    QTest::newRow("all pages over the boxes' range") << u"2"_qs << u"3"_qs << u"all"_qs << 10 << QString() << QString();
    QTest::newRow("cancelled") << u"2"_qs << QString() << u"cancel"_qs << -1 << u"2"_qs << QString();
}

void TestReportWindow::printDialogSendsTheRangeChosenThere()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, choice);
    QFETCH(int, pages);
    DemoWindow w(100); // ten pages
    w.show();
    // Each row gets its own file name, so the cancelled row's check that no file exists cannot see
    // a file left by another row.
    const QString file = m_dir.filePath(u"chosen-"_qs + QTest::currentDataTag() + u".pdf"_qs);
    w.printer().setOutputFormat(QPrinter::PdfFormat);
    w.printer().setOutputFileName(file);
    if (!from.isEmpty())
        typeInto(w.box("Edit1"), from);
    if (!to.isEmpty())
        typeInto(w.box("Edit2"), to);
    MessageBoxes boxes;
    PrintDialogs dialogs(
        [&](QPrintDialog &dialog) {
            if (choice == u"all"_qs) {
                dialog.findChild<QRadioButton *>(u"printAll"_qs)->setChecked(true);
            } else if (choice == u"4-6"_qs) {
                dialog.findChild<QRadioButton *>(u"printRange"_qs)->setChecked(true);
                dialogBox(dialog, "from")->setValue(4);
                dialogBox(dialog, "to")->setValue(6);
            }
        },
        choice != u"cancel"_qs);
    w.action("ActPrint")->trigger();
    QCOMPARE(dialogs.shown, 1);
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(pdfPageCount(file), pages);
    QTEST(w.box("Edit1")->text(), "fromAfter");
    QTEST(w.box("Edit2")->text(), "toAfter");
}

void TestReportWindow::rangePastTheEndSaysHowManyPages()
{
    DemoWindow w(100); // ten pages
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.action("ActPreview")->trigger();
    // The range box says at once how many pages there are, rendered or not.
    typeInto(w.box("Edit1"), u"30"_qs);
    w.box("Edit2")->setFocus();
    auto *status = w.findChild<QStatusBar *>();
    QVERIFY(status);
    // The status line names the report's ten pages even though the preview may not have rendered
    // them all yet.
    QTRY_COMPARE(status->currentMessage(), u"この帳票は 10 ページです．30 ページはありません．"_qs);

    // PDF保存 of that range says so before it asks for a file.
    bool fileAsked = false;
    QTimer fileDialogs;
    // Polls every 20 ms for a modal file dialog and rejects it, so a file dialog cannot block the
    // test, and fileAsked records whether one appeared.
    connect(&fileDialogs, &QTimer::timeout, &w, [&fileAsked] {
        if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
            fileAsked = true;
            dialog->reject();
        }
    });
    fileDialogs.start(20);
    MessageBoxes boxes; // takes the range only, the default
    w.action("ActSavePdf")->trigger();
    QVERIFY(!fileAsked);
    QCOMPARE(boxes.texts.size(), 2);
    // Only the last of the two messages is checked: it says the range from page 30 has nothing to
    // save.
    QCOMPARE(boxes.texts.last(), u"この帳票は 10 ページです．印刷範囲（30 ページから）には保存するページがありません．"_qs);
}

void TestReportWindow::countDateRefusesADayThatDoesNotExist_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("message");
    // Rows with a message expect the dialog to refuse: it stays open, its result is Rejected, and
    // date() keeps the starting day, or returns a null date for empty input. Rows without one
    // expect acceptance with the day that was typed.
    const QDate today(2026, 4, 1);
    QTest::newRow("30 February") << u"2026/02/30"_qs << today << u"2026/02/30 は正しい日付ではありません。"_qs;
    QTest::newRow("30 February, era") << u"令和8年2月30日"_qs << today << u"令和8年2月30日 は正しい日付ではありません。"_qs;
    QTest::newRow("no date") << u"あした"_qs << today << u"「あした」は日付として読めません。2026/4/1、令和8年4月1日、R8.4.1 のように入力してください。"_qs;
    QTest::newRow("empty") << QString() << QDate() << u"集計の基準日を入力してください。"_qs;
    QTest::newRow("3 February") << u"2026/02/03"_qs << QDate(2026, 2, 3) << QString();
    QTest::newRow("era letter") << u"R8.2.28"_qs << QDate(2026, 2, 28) << QString();
}

void TestReportWindow::countDateRefusesADayThatDoesNotExist()
{
    QFETCH(QString, typed);
    QFETCH(QDate, date);
    QFETCH(QString, message);
    TForm_InputDate dialog(nullptr, QDate(2026, 4, 1));
    dialog.show();
    dialog.dateEdit()->setText(typed);
    MessageBoxes boxes;
    // accept() is called directly, so the check of the typed text runs without any button being
    // clicked.
    dialog.accept();
    // Refused: the dialog stays open for the clerk to correct the date.
    QCOMPARE(boxes.texts, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialog.isVisible(), !message.isEmpty());
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(dialog.date(), date);
}

void TestReportWindow::printWithoutPrinterOffersPdf()
{
    // The offer of PDF appears only when no printer is installed, so the test cannot run on a
    // machine that has one.
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed here");
    DemoWindow w(35);
    w.show();
    // Answers No to the PDF offer, so nothing is rendered and pagesLaidOut stays at zero.
    MessageBoxes boxes(QMessageBox::No);
    w.action("ActPrint")->trigger();
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().contains(u"プリンタがありません"_qs), qPrintable(boxes.texts.first()));
    QVERIFY(boxes.texts.first().contains(u"PDF"_qs));
    QCOMPARE(w.pagesLaidOut(), 0);
}

void TestReportWindow::savesWholeReportOrRangeAsPdf()
{
    DemoWindow w(100);
    w.show();
    w.action("ActPreview")->trigger();
    const QString whole = m_dir.filePath(u"whole.pdf"_qs);
    // Saving the whole report lays out all ten pages and ends the background rendering along the
    // way.
    QVERIFY(w.savePdf(whole));
    QVERIFY(!w.isPumpRunning());
    QCOMPARE(pdfPageCount(whole), 10);
    const QString part = m_dir.filePath(u"part.pdf"_qs);
    // PageRange{2, 3} gives pages 2 and 3, so the file holds two pages.
    QVERIFY(w.savePdf(part, PageRange{2, 3}));
    QCOMPARE(pdfPageCount(part), 2);
    // The views shown so far stay to be paged through.
    QCOMPARE(w.counterText(), u"1/1"_qs);
    QVERIFY(!w.action("ActNextPage")->isEnabled());
}

QTEST_MAIN(TestReportWindow)
#include "tst_report_window.moc"
