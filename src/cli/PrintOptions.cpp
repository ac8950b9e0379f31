/*
 * Declares and checks the paper-or-PDF options that commands share, and builds the printer. A
 * command calls add before parsing and check after parsing, then calls printer only when --print
 * was given, and printedLine once the pages are sent. printer takes the named printer or the
 * default from makePrinter, refuses one that canPrintTo rejects, and sets the copy count, which is
 * 1 when --print-copies is absent.
 */
#include "cli/PrintOptions.h"
#include "cli/CliTexts.h"

#include "reports/windows/ReportPrinting.h"

#include <QPrinter>

namespace pelmora::cli::printOptions {

CliOptions &add(CliOptions &options)
{
    // Copies are limited to the range 1 to 999.
    return options.value(Pdf).flag(Print).value(Printer).number(Copies, 1, 999);
}

void check(const CliArguments &given)
{
    // Equal flags mean both or neither were given; either case is refused.
    if (given.has(Pdf) == given.has(Print))
        throw UsageError(QString::fromUtf8(cliTexts::PdfOrPrint));
    // An empty --pdf value is refused here even when the flag is present.
    if (given.has(Pdf) && given.value(Pdf).isEmpty())
        throw UsageError(QString(cliTexts::MissingValue).arg(Pdf));
    if (!given.has(Print) && (given.has(Printer) || given.has(Copies)))
        throw UsageError(QString::fromUtf8(cliTexts::PrinterWithoutPrint));
}

std::unique_ptr<QPrinter> printer(const CliArguments &given)
{
    std::unique_ptr<QPrinter> chosen = makePrinter(given.value(Printer));
    if (!canPrintTo(*chosen))
        throw Error(QString::fromUtf8(cliTexts::NoPrinter));
    chosen->setCopyCount(given.number(Copies, 1));
    return chosen;
}

QString printedLine(const QString &what, const QPrinter &printer, int pages)
{
    return QString::fromUtf8(cliTexts::Printed)
        .arg(what, printer.printerName(), QString::number(pages), QString::number(printer.copyCount()));
}

} // namespace pelmora::cli::printOptions
