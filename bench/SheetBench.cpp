#include "SheetBench.h"

#include "BenchReport.h"

#include "spreadsheet/SpreadsheetEngine.h"
#include "spreadsheet/SpreadsheetOps.h"
#include "spreadsheet/TemplateBook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <xlsxwriter.h>

namespace pelmora::bench {

namespace {

constexpr int ClassSize = 35;

// A DATA sheet and a one-page form sheet that shows it, when the built-in
// templates are not there.
QString makeSmallTemplate(const QString &folder)
{
    const QString path = QDir(folder).filePath(QStringLiteral("bench-form.xlsx"));
    lxw_workbook *book = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet *data = workbook_add_worksheet(book, "DATA");
    lxw_worksheet *form = workbook_add_worksheet(book, "小1");
    lxw_format *boxed = workbook_add_format(book);
    format_set_border(boxed, LXW_BORDER_THIN);
    format_set_font_name(boxed, "ＭＳ 明朝");
    worksheet_set_column(form, 0, 1, 24, nullptr);
    for (int row = 0; row < 25; ++row) {
        worksheet_write_string(data, row, 0, QString::number(row + 1).toUtf8().constData(), nullptr);
        worksheet_write_string(form, row, 0, QStringLiteral("項目%1").arg(row + 1).toUtf8().constData(), boxed);
        worksheet_write_formula(form, row, 1, QStringLiteral("=DATA!B%1").arg(row + 1).toUtf8().constData(), boxed);
    }
    workbook_close(book);
    return path;
}

// One pupil's form 1 filled and saved with the form sheet alone showing.
void fillForm(const QString &templatePath, int pupil, const QString &saved)
{
    auto book = ExcelOpenBook(templatePath);
    ExcelSelectSheet(*book, QStringLiteral("DATA"));
    const QStringList values{QStringLiteral("2026"), QStringLiteral("3"), QStringLiteral("1"), QString::number(pupil),
                             QStringLiteral("やまだ"), QStringLiteral("たろう"), QStringLiteral("山田"),
                             QStringLiteral("太郎"), QStringLiteral("2017/05/12"), QStringLiteral("True"),
                             QStringLiteral("千代田区千代田1-1"), QStringLiteral("やまだ　はなこ"), QStringLiteral("山田　花子")};
    for (int row = 1; row <= 25; ++row)
        ExcelSetCell(*book, row, 2, values.value(row - 1, QStringLiteral("ペルモラ市立第一小学校")));
    ExcelSelectSheet(*book, book->sheetNames().contains(QStringLiteral("小1")) ? QStringLiteral("小1") : book->sheetNames().last());
    book->save(saved, true);
}

// soffice as anyone would run it by hand, with its own profile.
void plainConversion(const QString &workbook, const QString &outDir, const QString &profile)
{
    QProcess process;
    process.start(SpreadsheetEngine::instance().program(),
                  {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString(),
                   QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                   QStringLiteral("--outdir"), outDir, workbook});
    process.waitForFinished(300000);
}

void ratio(const QString &what, double ms, double againstMs, double target)
{
    const double r = ms / againstMs;
    note(QStringLiteral("%1: %2 ms / %3 ms = %4 × (target ≤ %5 ×) %6")
             .arg(what)
             .arg(ms, 0, 'f', 0)
             .arg(againstMs, 0, 'f', 0)
             .arg(r, 0, 'f', 2)
             .arg(target, 0, 'f', 1)
             .arg(r <= target ? QStringLiteral("ok") : QStringLiteral("MISSED")));
}

} // namespace

void runSheetPdf()
{
    note(QStringLiteral("\n== spreadsheet documents (LibreOffice headless) =="));
    QTemporaryDir dir;
    QString form = QDir(builtInTemplateFolder()).filePath(QStringLiteral("youroku.xlsx"));
    if (!QFileInfo(form).isFile()) {
        note(QStringLiteral("(no built-in youroku.xlsx: a small template made here)"));
        form = makeSmallTemplate(dir.path());
    }
    SpreadsheetEngine &engine = SpreadsheetEngine::instance();
    const QString one = dir.filePath(QStringLiteral("pupil01.xlsx"));
    fillForm(form, 1, one);
    const QString plainProfile = dir.filePath(QStringLiteral("plain-profile"));
    // Both sides once untimed: each makes its profile on its first start.
    plainConversion(one, dir.filePath(QStringLiteral("plain")), plainProfile);
    engine.renderPdf({one}, dir.filePath(QStringLiteral("warm")));

    const double plainMs = medianMs(3, [&] { plainConversion(one, dir.filePath(QStringLiteral("plain")), plainProfile); });
    report(QStringLiteral("plain soffice --convert-to pdf, one workbook"), plainMs);
    int run = 0;
    const double moduleMs = medianMs(3, [&] {
        const QString saved = dir.filePath(QStringLiteral("run%1/pupil01.xlsx").arg(++run));
        QDir().mkpath(QFileInfo(saved).absolutePath());
        fillForm(form, 1, saved);
        engine.renderPdf({saved}, QFileInfo(saved).absolutePath());
    });
    report(QStringLiteral("form 1 filled and rendered through the module"), moduleMs);
    ratio(QStringLiteral("one form through the module against plain"), moduleMs, plainMs, 1.5);
    note(QStringLiteral("one engine start (one workbook to PDF): about %1 ms").arg(plainMs, 0, 'f', 0));

    const double classMs = medianMs(1, [&] {
        QStringList books;
        const QString folder = dir.filePath(QStringLiteral("class"));
        QDir().mkpath(folder);
        for (int pupil = 1; pupil <= ClassSize; ++pupil) {
            books << QDir(folder).filePath(QStringLiteral("pupil%1.xlsx").arg(pupil, 2, 10, QLatin1Char('0')));
            fillForm(form, pupil, books.last());
        }
        engine.renderPdf(books, folder);
    });
    report(QStringLiteral("a class of %1 forms in one rendering").arg(ClassSize), classMs);
    ratio(QStringLiteral("%1 forms against one").arg(ClassSize), classMs, moduleMs, 4.0);
}

} // namespace pelmora::bench
