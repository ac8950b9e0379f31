// pelmora-cli import FILE [--dry-run]: the MJK import (MJKデータの取り込み)
// as the import window runs it, with the counts of each step.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "common/Error.h"
#include "exchange/MjkCsvReader.h"
#include "exchange/MjkImportTable.h"
#include "exchange/import/MjkImport.h"
#include "data/safety/BulkStep.h"

#include <QDir>

#include <optional>

namespace pelmora::cli {

using namespace pelmora::exchange;

namespace {

// Prints one line per step, with the added/would-add wording chosen by the dry-run flag, a
// separate line for each step that did not run, and then the import's note lines.
void printSteps(QTextStream &out, const MjkImportResult &result)
{
    const QString added = QString::fromUtf8(result.dryRun ? cliTexts::StepWouldAdd : cliTexts::StepAdded);
    for (const MjkStepResult &step : result.steps) {
        // leftJustified pads short captions to 16 characters without cutting longer ones, so the
        // count columns line up.
        const QString caption = stepCaption(step.step).leftJustified(16);
        if (!step.ran) {
            out << QString(cliTexts::StepNotRun).arg(caption) << '\n';
            continue;
        }
        out << QString(cliTexts::StepLine).arg(caption, column(step.rows), added, column(step.inserted)) << '\n';
    }
    for (const QString &line : importNoteLines(result))
        out << line << '\n';
}

} // namespace

int runImport(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions()
                                   .flag(QStringLiteral("--dry-run"))
                                   .positional(QString::fromUtf8(cliTexts::ImportFileCaption))
                                   .parse(args);
    const bool dryRun = given.has(QStringLiteral("--dry-run"));
    const QString path = given.positionals().first();

    // The file is read and checked before the password is asked, so a wrong
    // file costs nothing.
    MjkImportTable table;
    // The file is read and checked into the table; any result other than Ready prints its message
    // to stderr and exits with ExitError before sign-in.
    const MjkImportCheck check = readMjkFile(path, table);
    if (check != MjkImportCheck::Ready) {
        context.err() << importCheckMessage(check) << '\n';
        return ExitError;
    }

    context.signInAdministrator();
    QTextStream &out = context.out();
    out << QString(cliTexts::ImportFileLine).arg(QDir::toNativeSeparators(path), QString::number(table.rowCount()))
        << '\n';
    if (dryRun)
        out << QString::fromUtf8(cliTexts::DryRunNote) << '\n';

    std::optional<BulkStep> guard;   // a dry run writes nothing and needs neither lock nor backup
    if (!dryRun)
        out << guard.emplace(context.session(), BulkStepKind::MjkImport).backupNote() << '\n';
    MjkImport import(context.session(), table);
    import.setDryRun(dryRun);
    // On Error, the steps reached so far are printed and flushed before the session is closed and
    // the error is rethrown to the caller.
    try {
        printSteps(out, import.run());
    } catch (const Error &) {
        printSteps(out, import.result());
        out.flush();
        context.session().close();
        throw;
    }
    // Under --dry-run the total is the number of rows that would be added.
    const int total = import.result().inserted();
    out << QString(dryRun ? cliTexts::DryRunTotal : cliTexts::ImportTotal).arg(total) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
