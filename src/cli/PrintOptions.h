#pragma once

#include "cli/CliOptions.h"

#include <QString>

#include <memory>

class QPrinter;

namespace pelmora::cli {

// Paper instead of a PDF file: --print [--printer NAME] [--print-copies N], sent
// through the same printer path as the windows' 印刷. A command takes
// either --pdf FILE or --print.
namespace printOptions {

inline const QString Pdf = QStringLiteral("--pdf");
inline const QString Print = QStringLiteral("--print");
inline const QString Printer = QStringLiteral("--printer");
inline const QString Copies = QStringLiteral("--print-copies");

// Adds --pdf, --print, --printer and --print-copies to `options`.
CliOptions &add(CliOptions &options);
// Throws UsageError unless exactly one of --pdf and --print was given, and
// when --printer or --print-copies comes without --print.
void check(const CliArguments &given);
// The printer --printer names, or the system's default, with the copies
// asked for. Throws pelmora::Error when there is no such printer or none
// at all.
std::unique_ptr<QPrinter> printer(const CliArguments &given);
// What the command says after printing: the printer, the pages and copies.
QString printedLine(const QString &what, const QPrinter &printer, int pages);

} // namespace printOptions

} // namespace pelmora::cli
