// pelmora-cli report NAME (--pdf FILE | --print [--printer NAME] [--print-copies N])
// [--from N] [--to N] [options]: renders a printed form to a PDF file
// without a display, as the report window's "PDF保存" would, or prints it
// as its 印刷 does.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "cli/PrintOptions.h"
#include "common/Error.h"
#include "reports/catalog/ReportCatalog.h"
#include "reports/engine/EngineTexts.h"
#include "reports/engine/PdfExport.h"
#include "reports/engine/Report.h"
#include "reports/engine/ReportDocument.h"
#include "reports/windows/ReportPrinting.h"

#include <QDir>
#include <QPrinter>

#include <climits>

namespace pelmora::cli {

namespace {

const QString FromOption = QStringLiteral("--from");
const QString ToOption = QStringLiteral("--to");

// The options a form takes on the command line: its own and the common ones.
CliOptions reportOptions(const ReportKind &kind)
{
    CliOptions options;
    printOptions::add(options).number(FromOption, 0, INT_MAX).number(ToOption, 0, INT_MAX);
    for (const QString &option : kind.options)
        options.value(option);
    for (const QString &flag : kind.flags)
        options.flag(flag);
    for (const auto &[option, min, max] : kind.numbers)
        options.number(option, min, max);
    return options;
}

} // namespace

QString reportList()
{
    QString text = QString::fromUtf8(cliTexts::ReportListHead);
    for (const ReportKind &kind : reportKinds()) {
        const QString head = kind.usage.isEmpty() ? kind.name : kind.name + u' ' + kind.usage;
        text += QStringLiteral("  %1  %2\n").arg(head.leftJustified(28), kind.summary);
    }
    text += QString::fromUtf8(cliTexts::ReportListFoot);
    return text;
}

int runReport(CliContext &context, const QStringList &args)
{
    const QString name = args.value(0);
    if (name.isEmpty() || name.startsWith(u'-'))
        throw UsageError(QString(cliTexts::MissingArgument).arg(QString::fromUtf8(cliTexts::ReportNameCaption)));
    const ReportKind *kind = findReportKind(name);
    if (!kind)
        throw UsageError(QString(cliTexts::UnknownReport).arg(name));

    const CliArguments given = reportOptions(*kind).parse(args.mid(1));
    printOptions::check(given);
    QHash<QString, QString> options = given.values();
    const QString file = options.take(printOptions::Pdf);
    const PageRange range{given.number(FromOption, 0), given.number(ToOption, 0)};
    // Read before the password is asked, so a mistyped value costs nothing.
    range.validate();
    if (kind->checkOptions)
        kind->checkOptions(options);
    // The printer is found before the password is asked, like any mistyped value.
    const std::unique_ptr<QPrinter> printer = given.has(printOptions::Print) ? printOptions::printer(given) : nullptr;

    context.signInAdministrator();
    ReportRequest request{context.session(), SchoolInfo::read(context.session()), options, context.folder().path()};
    const std::unique_ptr<Report> report = kind->make(request);
    if (printer) {
        ReportDocument document(*report);
        document.restart();
        if (document.finished())
            throw Error(engineTexts::NothingToPrint);
        const int pages = printReport(document, *printer, range);
        context.session().close();
        context.out() << printOptions::printedLine(report->page().setup().title, *printer, pages) << '\n';
        return ExitOk;
    }
    const int pages = writePdf(*report, file, range);
    context.session().close();
    context.out() << QString(cliTexts::ReportWritten)
                         .arg(report->page().setup().title, QString::number(pages), QDir::toNativeSeparators(file))
                  << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
