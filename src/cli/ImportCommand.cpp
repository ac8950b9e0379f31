// pelmora-cli import FILE [--dry-run]: the MJK import (MJKデータの取り込み)
// as the import window runs it, with the counts of each step.
#include "cli/CliContext.h"
#include "cli/Commands.h"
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

void printSteps(QTextStream &out, const MjkImportResult &result)
{
    const QString added = result.dryRun ? QStringLiteral("登録予定") : QStringLiteral("登録");
    for (const MjkStepResult &step : result.steps) {
        if (!step.ran) {
            out << QStringLiteral("  %1  （必要な列がないため行いませんでした）").arg(stepCaption(step.step), -16)
                << '\n';
            continue;
        }
        out << QStringLiteral("  %1  対象 %2 行  %3 %4件")
                   .arg(stepCaption(step.step), -16)
                   .arg(step.rows, 6)
                   .arg(added)
                   .arg(step.inserted, 6)
            << '\n';
    }
    if (!result.skippedLines.isEmpty()) {
        QStringList lines;
        for (int line : result.skippedLines)
            lines << QString::number(line);
        out << QStringLiteral("生年月日（生・年・月・日）を日付として読めないため取り込まなかった行: %1")
                   .arg(lines.join(QStringLiteral(", ")))
            << '\n';
    }
}

} // namespace

int runImport(CliContext &context, const QStringList &args)
{
    QStringList rest = args;
    const bool dryRun = rest.removeAll(QStringLiteral("--dry-run")) > 0;
    if (rest.size() != 1 || rest.first().startsWith(u'-')) {
        context.err() << usageText();
        return ExitUsage;
    }
    const QString path = rest.first();

    // The file is read and checked before the password is asked, so a wrong
    // file costs nothing.
    MjkImportTable table;
    const MjkImportCheck check = readMjkFile(path, table);
    if (check != MjkImportCheck::Ready) {
        context.err() << importCheckMessage(check) << '\n';
        return ExitError;
    }

    context.signInAdministrator();
    QTextStream &out = context.out();
    out << QStringLiteral("ファイル: %1（%2 行）").arg(QDir::toNativeSeparators(path)).arg(table.rowCount()) << '\n';
    if (dryRun)
        out << QStringLiteral("試行です（--dry-run）。データベースには何も書き込みません。") << '\n';

    std::optional<BulkStep> guard;   // a dry run writes nothing and needs neither lock nor backup
    if (!dryRun)
        out << guard.emplace(context.session(), BulkStepKind::MjkImport).backupNote() << '\n';
    MjkImport import(context.session(), table);
    import.setDryRun(dryRun);
    try {
        printSteps(out, import.run());
    } catch (const Error &) {
        printSteps(out, import.result());
        out.flush();
        context.session().close();
        throw;
    }
    const int total = import.result().inserted();
    out << (dryRun ? QStringLiteral("合計 %1件を登録できます。").arg(total)
                   : QStringLiteral("合計 %1件を登録しました。").arg(total))
        << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
