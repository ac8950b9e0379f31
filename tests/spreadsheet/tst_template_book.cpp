// Templates patched without the engine: typed values written into the
// package and read back, the saved package made ready for the engine (and
// cut to the sheets a rendering needs), the rising diagonal, and the messages for a missing template, workbook or
// sheet, and for a missing, failing, hung or stopped engine.
#include "StandInEngine.h"
#include "TemplateFixture.h"

#include "common/Error.h"
#include "spreadsheet/RunProgress.h"
#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"
#include "spreadsheet/TemplateFolders.h"
#include "spreadsheet/TemplateStyles.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace pelmora;

namespace {

// Reads one member of the package by running unzip -p, which writes it to standard output. If the
// member is absent or unzip cannot run, the result is an empty string and no error is raised;
// printedSheetsOnly relies on this to show that a part is gone.
QString partText(const QString &file, const char *part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), file, QString::fromLatin1(part)});
    unzip.waitForFinished();
    return QString::fromUtf8(unzip.readAllStandardOutput());
}

using test::processRunning;

// What a run reported, and a stop asked once the engine has started.
struct Recorder : RunProgress
{
    // Each (done, total) pair that the run reported, in order.
    QList<QPair<int, int>> shown;
    // A path; stopRequested turns true only once a file exists there. Left empty, no stop is ever
    // requested.
    QString stopOnceExists;
    void show(const QString &, int done, int total) override { shown << qMakePair(done, total); }
    bool stopRequested() override { return !stopOnceExists.isEmpty() && QFile::exists(stopOnceExists); }
};

// Runs the step and returns the message of any Error it throws, or an empty string when it throws
// none. Exceptions of other types pass through.
QString messageOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

} // namespace

class TestTemplateBook : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The template built once in initTestCase and read by most tests. No test writes to it, and
    // savedPackageIsReadyForTheEngine checks that its bytes stay unchanged.
    QString m_template;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_template = m_dir.filePath(QStringLiteral("form.xlsx"));
        makeTemplate(m_template);
    }

    void typedValuesReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("value");
        QTest::newRow("number") << "3" << QVariant(3.0);
        QTest::newRow("decimal") << "-1.25" << QVariant(-1.25);
        QTest::newRow("date") << "2001/04/05" << QVariant(QDate(2001, 4, 5));
        QTest::newRow("true") << "True" << QVariant(true);
        QTest::newRow("false") << "False" << QVariant(false);
        QTest::newRow("text") << "山田　太郎" << QVariant(QStringLiteral("山田　太郎"));
        // Markup characters have to be escaped in the XML part and come back unchanged.
        QTest::newRow("markup text") << "<a & b>" << QVariant(QStringLiteral("<a & b>"));
        QTest::newRow("empty clears") << "" << QVariant();
    }
    // Into a cell that held a shared string, and into one that did not exist.
    void typedValuesReadBack()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, value);
        auto book = ExcelOpenBook(m_template);
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        // DATA!B2 of the template starts out holding a shared string, so this is the "held a
        // shared string" case.
        QCOMPARE(ExcelGetCell(*book, 2, 2), QVariant(QStringLiteral("元の値")));
        ExcelSetCell(*book, 2, 2, text);
        // Row 30 lies outside the template's cells, so this is the "did not exist" case.
        ExcelSetCell(*book, 30, 1, text);
        QCOMPARE(ExcelGetCell(*book, 2, 2), value);
        const QString saved = m_dir.filePath(QStringLiteral("typed.xlsx"));
        book->save(saved);
        // ExcelClose also resets the pointer it was given, so book is null afterwards.
        ExcelClose(book);
        QVERIFY(!book);

        auto reopened = ExcelOpenBook(saved);
        QCOMPARE(reopened->cell(QStringLiteral("DATA"), 2, 2), value);
        QCOMPARE(reopened->cell(QStringLiteral("DATA"), 30, 1), value);
        // A date needs a date number format in the styles, or the stored number would read back as
        // a plain number.
        if (value.typeId() == QMetaType::QDate)
            QVERIFY(partText(saved, "xl/styles.xml").contains(QStringLiteral("formatCode=\"yyyy/mm/dd\"")));
    }

    // Which stored numbers read back as dates: by the format of their cell,
    // as the engine writes it too (its "General" is a custom format).
    void dateFormats_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("date");
        // Ids below 164 are built-in and carry no code: 14 is a date format and 2 a number format.
        // The rows with 164 depend on the custom code alone.
        QTest::newRow("built-in date") << 14 << "" << true;
        QTest::newRow("built-in number") << 2 << "" << false;
        QTest::newRow("General") << 164 << "General" << false;
        QTest::newRow("year/month/day") << 164 << "yyyy/mm/dd" << true;
        QTest::newRow("era") << 164 << "[$-411]ggge\"年\"m\"月\"d\"日\"" << true;
        QTest::newRow("decimals") << 164 << "0.00" << false;
        // "[Red]" holds a d, and "days" in the next row holds d and y, yet both are expected to
        // count as no date. Letters in brackets or quotes must not make a format a date.
        QTest::newRow("coloured") << 164 << "[Red]#,##0" << false;
        QTest::newRow("quoted letters") << 164 << "0\"days\"" << false;
    }
    void dateFormats()
    {
        QFETCH(int, id);
        QFETCH(QString, code);
        QFETCH(bool, date);
        // A minimal styles part: cellXfs index 0 uses format 0, and index 1 uses the row's id. The
        // code is HTML-escaped because it sits in an attribute and may contain quotes, as the era
        // code does.
        QString part = QStringLiteral("<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                      "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"%1\"/></numFmts>"
                                      "<cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"%2\"/></cellXfs></styleSheet>")
                           .arg(code.toHtmlEscaped())
                           .arg(id);
        TemplateStyles styles(part.toUtf8());
        // isDate takes an index into cellXfs, not a number format id.
        QCOMPARE(styles.isDate(1), date);
        QVERIFY(!styles.isDate(0));
        // A date put into such a cell gets a date format that keeps the rest.
        QVERIFY(styles.isDate(styles.asDate(1)));
    }

    void savedPackageIsReadyForTheEngine()
    {
        // The template's bytes before the book is opened, to compare with after the save.
        const QByteArray before = [&] { QFile f(m_template); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        auto book = ExcelOpenBook(m_template);
        QCOMPARE(book->sheetNames(), QStringList({QStringLiteral("DATA"), QStringLiteral("様式")}));
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        ExcelSetCell(*book, 1, 2, QStringLiteral("21"));
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        // A value over a formula replaces it.
        ExcelSetCell(*book, 2, 2, QStringLiteral("7"));
        QVERIFY(!book->isFormula(2, 2));
        const QString saved = m_dir.filePath(QStringLiteral("ready.xlsx"));
        // With true, the saved workbook hides DATA, makes the form the active tab and asks for a
        // full recalculation on load, as checked below.
        book->save(saved, true);

        const QString form = partText(saved, "xl/worksheets/sheet2.xml");
        // The formula is stored without a cached value, so its result comes from the engine's
        // recalculation.
        QVERIFY2(form.contains(QStringLiteral("<c r=\"A1\"><f>DATA!B1*2</f></c>")), qPrintable(form));
        // The typed 7 is stored as a plain number with no formula.
        QVERIFY(form.contains(QStringLiteral("<c r=\"B2\"><v>7</v></c>")));
        const QString workbook = partText(saved, "xl/workbook.xml");
        QVERIFY2(workbook.contains(QStringLiteral("name=\"DATA\" sheetId=\"1\" r:id=\"rId1\" state=\"hidden\"")), qPrintable(workbook));
        // Only DATA is hidden; the form sheet (rId2) stays visible.
        QVERIFY(!workbook.contains(QStringLiteral("r:id=\"rId2\" state=\"hidden\"")));
        // The tab index counts from 0, so 1 is 様式, the sheet selected last.
        QVERIFY(workbook.contains(QStringLiteral("activeTab=\"1\"")));
        QVERIFY(workbook.contains(QStringLiteral("fullCalcOnLoad=\"1\"")));
        // The template itself is never written.
        QFile after(m_template);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), before);
    }

    // Saved for printing, the book carries the active form and the DATA it
    // reads: the other forms' parts, relations, types and names go, and
    // what stays is renumbered to the sheets' new places.
    void printedSheetsOnly()
    {
        // A three-sheet workbook built with libxlsxwriter, in which both forms read DATA!B1 and
        // each has its own print area.
        const QString form = m_dir.filePath(QStringLiteral("three.xlsx"));
        lxw_workbook *three = workbook_new(QFile::encodeName(form).constData());
        lxw_worksheet *data = workbook_add_worksheet(three, "DATA");
        lxw_worksheet *first = workbook_add_worksheet(three, "小1");
        lxw_worksheet *second = workbook_add_worksheet(three, "小2");
        worksheet_write_formula(first, 0, 0, "=DATA!B1", nullptr);
        worksheet_write_formula(second, 0, 0, "=DATA!B1*2", nullptr);
        worksheet_print_area(first, 0, 0, 9, 4);
        // Rows 0 to 19 and columns 0 to 5 make up the $A$1:$F$20 expected for 小2 below.
        worksheet_print_area(second, 0, 0, 19, 5);
        worksheet_write_string(data, 0, 1, "1", nullptr);
        QCOMPARE(workbook_close(three), LXW_NO_ERROR);

        auto book = ExcelOpenBook(form);
        ExcelSelectSheet(*book, QStringLiteral("DATA"));
        // ExcelSetCell counts from 1, so (1, 2) is B1, the cell both forms read.
        ExcelSetCell(*book, 1, 2, QStringLiteral("山田"));
        ExcelSelectSheet(*book, QStringLiteral("小2"));
        const QString saved = m_dir.filePath(QStringLiteral("printed.xlsx"));
        book->savePrinted(saved, {QStringLiteral("DATA")});

        const auto printed = TemplateBook::open(saved);
        QCOMPARE(printed->sheetNames(), QStringList({QStringLiteral("DATA"), QStringLiteral("小2")}));
        QCOMPARE(printed->activeSheet(), QStringLiteral("小2"));
        QCOMPARE(printed->cell(QStringLiteral("DATA"), 1, 2).toString(), QStringLiteral("山田"));
        // Parts are removed but not renamed: 小1's sheet2.xml is gone, while 小2 keeps sheet3.xml.
        QVERIFY(partText(saved, "xl/worksheets/sheet2.xml").isEmpty());
        QVERIFY(partText(saved, "xl/worksheets/sheet3.xml").contains(QStringLiteral("DATA!B1*2")));
        const QString workbook = partText(saved, "xl/workbook.xml");
        QVERIFY2(workbook.contains(QStringLiteral("name=\"DATA\" sheetId=\"1\" r:id=\"rId1\" state=\"hidden\"")), qPrintable(workbook));
        QVERIFY(workbook.contains(QStringLiteral("activeTab=\"1\"")));
        // localSheetId counts sheets from 0, so 小2, now second, moves from 2 to 1.
        QVERIFY2(workbook.contains(QStringLiteral("localSheetId=\"1\">'小2'!$A$1:$F$20")), qPrintable(workbook));
        // 小1's print area name went with its sheet, so one name is left.
        QCOMPARE(workbook.count(QStringLiteral("_xlnm.Print_Area")), 1);
        QVERIFY(!partText(saved, "xl/_rels/workbook.xml.rels").contains(QStringLiteral("sheet2.xml")));
        QVERIFY(!partText(saved, "[Content_Types].xml").contains(QStringLiteral("sheet2.xml")));

        // The whole book, saved as before, still has every sheet.
        const QString whole = m_dir.filePath(QStringLiteral("whole.xlsx"));
        // savePrinted left the open book unchanged: a full save still has all three sheets, and
        // 小2's print area keeps localSheetId 2.
        book->save(whole, true);
        QCOMPARE(TemplateBook::open(whole)->sheetNames().size(), 3);
        QVERIFY(partText(whole, "xl/workbook.xml").contains(QStringLiteral("localSheetId=\"2\"")));
    }

    void risingDiagonal()
    {
        auto book = ExcelOpenBook(m_template);
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        ExcelSelectCell(*book, 3, 3);   // bold 見出し
        ExcelSetBorder(*book, DiagonalUp, LineContinuous);
        ExcelSelectCell(*book, 9, 7);   // no cell yet
        ExcelSetBorder(*book, DiagonalUp, LineContinuous);
        // Set, then cleared on the same cell: no diagonal remains there.
        ExcelSelectCell(*book, 2, 2);
        ExcelSetBorder(*book, DiagonalUp, LineContinuous);
        ExcelSetBorder(*book, DiagonalUp, LineNone);
        const QString saved = m_dir.filePath(QStringLiteral("diagonal.xlsx"));
        book->save(saved);

        auto reopened = ExcelOpenBook(saved);
        ExcelSelectSheet(*reopened, QStringLiteral("様式"));
        QCOMPARE(reopened->borderOf(3, 3, DiagonalUp), int(LineContinuous));
        QCOMPARE(reopened->borderOf(9, 7, DiagonalUp), int(LineContinuous));
        QCOMPARE(reopened->borderOf(2, 2, DiagonalUp), int(LineNone));
        // A cell never given a border reads back as LineNone.
        QCOMPARE(reopened->borderOf(1, 1, DiagonalUp), int(LineNone));
        // Adding a border kept the cell's text.
        QCOMPARE(reopened->cell(3, 3), QVariant(QStringLiteral("見出し")));
        const QString styles = partText(saved, "xl/styles.xml");
        QVERIFY2(styles.contains(QStringLiteral("diagonalUp=\"1\"")), qPrintable(styles));
        // The bold cell kept its font: a format with the bold font and a border of its own.
        static const QRegularExpression boldWithBorder(QStringLiteral("<xf [^>]*fontId=\"1\"[^>]*borderId=\"[1-9]"));
        QVERIFY(boldWithBorder.match(styles).hasMatch());
        // Setting and clearing the same line twice adds no further formats.
        auto again = ExcelOpenBook(saved);
        ExcelSelectSheet(*again, QStringLiteral("様式"));
        ExcelSelectCell(*again, 9, 7);
        ExcelSetBorder(*again, DiagonalUp, LineContinuous);
        const QString savedAgain = m_dir.filePath(QStringLiteral("diagonal2.xlsx"));
        again->save(savedAgain);
        // The count of "<xf " entries in both styles parts is equal, so giving a cell the diagonal
        // it already has reuses its format and adds no new one.
        QCOMPARE(partText(savedAgain, "xl/styles.xml").count(QStringLiteral("<xf ")),
                 styles.count(QStringLiteral("<xf ")));
    }

    // A school's own template, then the machine's, then the built-in one.
    void templateFolderOrder_data()
    {
        QTest::addColumn<QString>("executableDir");
        QTest::addColumn<QString>("programFolder");
        QTest::addColumn<QStringList>("expected");
        const QString root = m_dir.filePath(QStringLiteral("install"));
        const QString etc = root + QStringLiteral("/etc/pelmora/templates");
        const QString share = root + QStringLiteral("/usr/share/pelmora/templates");
        const QString user = QStringLiteral("/home/u/.local/share/Pelmora");
        // Installed under usr/bin: the program folder first, then etc, then share.
        QTest::newRow("installed") << root + "/usr/bin" << user << QStringList{user, etc, share};
        // An empty program folder is left out of the list.
        QTest::newRow("installed, no program folder") << root + "/usr/bin" << QString() << QStringList{etc, share};
        // Run from a build tree: the folder and its templates subfolder are expected, and neither
        // etc nor share appears.
        QTest::newRow("build tree") << root + "/build/bin" << root + "/build/bin"
                                    << QStringList{root + "/build/bin", root + "/build/bin/templates"};
    }

    void templateFolderOrder()
    {
        const QString root = m_dir.filePath(QStringLiteral("install"));
        // The layout gives etc as root/etc/pelmora, and the expected list has /templates added to
        // it.
        const InstallLayout layout{root + QStringLiteral("/usr/bin"), root + QStringLiteral("/usr/share/pelmora/templates"),
                                   root + QStringLiteral("/etc/pelmora")};
        QDir().mkpath(layout.templateDir);
        QFETCH(QString, executableDir);
        QFETCH(QString, programFolder);
        // QTEST compares the result with the row's "expected" column.
        QTEST(templateFolders(programFolder, executableDir, layout), "expected");
    }

    void missingThingsAreNamed()
    {
        const QString programFolder = m_dir.filePath(QStringLiteral("school"));
        QDir().mkpath(programFolder);
        QString message = messageOf([&] { findTemplate(QStringLiteral("youroku.xlsx"), programFolder); });
        // The message names the file and every folder searched, in native separators.
        QVERIFY2(message.contains(QStringLiteral("youroku.xlsx")) && message.contains(QDir::toNativeSeparators(programFolder))
                     && message.contains(QDir::toNativeSeparators(builtInTemplateFolder())),
                 qPrintable(message));
        // A school's own template is found in its program folder.
        QFile::copy(m_template, QDir(programFolder).filePath(QStringLiteral("youroku.xlsx")));
        QCOMPARE(findTemplate(QStringLiteral("youroku.xlsx"), programFolder),
                 QDir(programFolder).filePath(QStringLiteral("youroku.xlsx")));

        message = messageOf([&] { ExcelOpenBook(m_dir.filePath(QStringLiteral("nowhere.xlsx"))); });
        // For a missing workbook, the message names the file and its folder.
        QVERIFY2(message.contains(QStringLiteral("nowhere.xlsx")) && message.contains(QDir::toNativeSeparators(m_dir.path())),
                 qPrintable(message));
        const QString notABook = m_dir.filePath(QStringLiteral("plain.xlsx"));
        QFile plain(notABook);
        // The file has a workbook's name but is no zip package, so opening it fails with a message
        // that names it.
        QVERIFY(plain.open(QIODevice::WriteOnly) && plain.write("not a package") > 0);
        plain.close();
        QVERIFY(messageOf([&] { ExcelOpenBook(notABook); }).contains(QStringLiteral("plain.xlsx")));

        auto book = ExcelOpenBook(m_template);
        message = messageOf([&] { ExcelSelectSheet(*book, QStringLiteral("中2")); });
        QVERIFY2(message.contains(QStringLiteral("中2")) && message.contains(QStringLiteral("form.xlsx")), qPrintable(message));
        // The failed selection left the book on its first sheet.
        QCOMPARE(book->activeSheet(), QStringLiteral("DATA"));
    }

    void missingEngineIsNamed()
    {
        // Reading a formula on 様式 needs the engine, so pointing it at a missing program makes
        // ExcelGetCell throw.
        qputenv("PELMORA_SPREADSHEET_ENGINE", "/nonexistent/soffice");
        auto book = ExcelOpenBook(m_template);
        ExcelSelectSheet(*book, QStringLiteral("様式"));
        const QString message = messageOf([&] { ExcelGetCell(*book, 1, 1); });
        // The variable is unset before the checks, so a failing QVERIFY cannot leave it set for
        // later tests.
        qunsetenv("PELMORA_SPREADSHEET_ENGINE");
        QVERIFY2(message.contains(QStringLiteral("LibreOffice")) && message.contains(QStringLiteral("libreoffice-calc-nogui")),
                 qPrintable(message));
        // A separate engine rather than instance(), so changing its program leaves the shared one
        // untouched.
        SpreadsheetEngine engine;
        engine.setProgram(QStringLiteral("no-such-engine-program"));
        QVERIFY(messageOf([&] { engine.renderPdf({m_template}, m_dir.path()); }).contains(QStringLiteral("no-such-engine-program")));
    }

    // An engine that fails or hangs: the message says which, and a hung
    // run ends with everything it started.
    void engineFailures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        // Exit code 3 with text on stderr: the message gives the code and the text.
        QTest::newRow("exit code") << "echo 'cannot open display' >&2; exit 3" << "終了コード 3）。\ncannot open display";
        // Exit 0 but no PDF written: the message says the workbook could not be converted.
        QTest::newRow("no output") << "echo 'Error: source file could not be loaded'" << "「form.xlsx」を変換できませんでした";
        // Sleeps in the background, records that child's pid and waits, so the run passes the time
        // limit while the child lives on.
        QTest::newRow("time limit") << "sleep 60 & echo $! > \"$PIDFILE\"; wait" << "秒たっても終わらないため中止しました";
        // As LibreOffice does on a full temporary folder: exit 0, a 0-byte PDF.
        QTest::newRow("empty PDF") << ": > \"$OUTDIR/form.pdf\"" << "PDF「form.pdf」を使えません（0 バイトの空のファイルです）";
        // The file starts like a PDF but is cut short, so it cannot be loaded.
        QTest::newRow("broken PDF") << "echo '%PDF-1.4 cut' > \"$OUTDIR/form.pdf\"" << "PDF として読めません";
    }
    void engineFailures()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("engine.sh"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A shell script given only owner permissions, execute included.
        file.write(QStringLiteral("#!/bin/sh\n%1\n").arg(script).toUtf8());
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString pidFile = dir.filePath(QStringLiteral("pid"));
        qputenv("PIDFILE", QFile::encodeName(pidFile));
        // The script reads PIDFILE and OUTDIR from the environment it inherits through the engine.
        qputenv("OUTDIR", QFile::encodeName(dir.filePath(QStringLiteral("out"))));

        SpreadsheetEngine engine;
        engine.setProgram(program);
        // 1.5 seconds, far short of the 60-second sleep.
        engine.setTimeLimit(1500);
        const QString message = messageOf([&] { engine.renderPdf({m_template}, dir.filePath(QStringLiteral("out"))); });
        QVERIFY2(message.contains(expected), qPrintable(message));
        // Only the time-limit row writes the pid file.
        if (QFile::exists(pidFile)) {
            QFile pid(pidFile);
            QVERIFY(pid.open(QIODevice::ReadOnly));
            const qint64 child = pid.readAll().trimmed().toLongLong();
            QVERIFY(child > 0);
            // The child was started by the script, not by the engine; QTRY_VERIFY polls until it
            // ends.
            QTRY_VERIFY(!processRunning(child));   // the engine's own child is gone too
        }
    }

    // Each file has the whole time limit, and a hung one ends the run at
    // once, named: the files before it were reported done.
    void eachFileHasTheTimeLimit()
    {
        QTemporaryDir dir;
        QStringList books;
        for (const char *name : {"a.xlsx", "b.xlsx", "c.xlsx"}) {
            books << dir.filePath(QString::fromLatin1(name));
            QVERIFY(QFile::copy(m_template, books.last()));
        }
        // hangAt = 2 makes the second file, b.xlsx, the one that hangs.
        test::StandInEngine standIn({.hangAt = 2});
        SpreadsheetEngine engine;
        engine.setProgram(standIn.program());
        // A limit of 2000 ms appears as "2 秒" in the expected message.
        engine.setTimeLimit(2000);
        Recorder progress;
        const QString message =
            messageOf([&] { engine.renderPdf(books, dir.filePath(QStringLiteral("out")), &progress); });
        QVERIFY2(message.contains(QStringLiteral("「b.xlsx」（3 件中 2 件目）で 2 秒たっても終わらないため中止しました")),
                 qPrintable(message));
        QVERIFY(progress.shown.contains(qMakePair(1, 3)));
        // (1, 3) after a.xlsx was reported, but (2, 3) never was: the hung file is not reported
        // done, and c.xlsx is never started.
        QVERIFY(!progress.shown.contains(qMakePair(2, 3)));
        QTRY_VERIFY(!processRunning(test::StandInEngine::pidIn(standIn.sleeperFile())));
    }

    // A resident engine that cannot be had (here LibreOffice ends at once
    // instead of listening) is tried twice; then every call goes cold,
    // told once.
    void residentEngineLostGoesCold()
    {
        QTemporaryDir dir;
        test::StandInEngine standIn({});
        SpreadsheetEngine engine;
        engine.setProgram(standIn.program());
        engine.setResident(true);
        QStringList notices;
        engine.setNotice([&notices](const QString &text) { notices << text; });
        // Both resident attempts fail, yet the call still returns its one PDF by starting the
        // engine for this call, with one notice.
        QCOMPARE(engine.renderPdf({m_template}, dir.filePath(QStringLiteral("one"))).size(), 1);
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().contains(QStringLiteral("帳票ごとに起動")), qPrintable(notices.first()));
        QCOMPARE(engine.renderPdf({m_template}, dir.filePath(QStringLiteral("two"))).size(), 1);
        // The second call also starts the engine for itself and adds no further notice.
        QCOMPARE(notices.size(), 1);
    }

    // Stopped by the user while the engine works: it ends with all it
    // started, and no PDF is returned.
    void stoppedRunEndsTheEngine()
    {
        QTemporaryDir dir;
        test::StandInEngine standIn({.hangAt = 1});
        SpreadsheetEngine engine;
        engine.setProgram(standIn.program());
        Recorder progress;
        progress.stopOnceExists = standIn.sleeperFile();
        // A stop throws RunCancelled, not Error.
        QVERIFY_THROWS_EXCEPTION(RunCancelled, engine.renderPdf({m_template}, dir.filePath(QStringLiteral("out")), &progress));
        // The engine process is already gone when renderPdf returns, so no polling is needed; its
        // sleeper is polled until it ends.
        QVERIFY(!processRunning(test::StandInEngine::pidIn(standIn.pidFile())));
        QTRY_VERIFY(!processRunning(test::StandInEngine::pidIn(standIn.sleeperFile())));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out/form.pdf"))));
    }
};

QTEST_GUILESS_MAIN(TestTemplateBook)
#include "tst_template_book.moc"
