// pelmora-cli advance-grades YEAR: the year-end grade advance (学年更新) for
// the school year YEAR, written as 2026, 令和8, R8 and the like.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "data/safety/BulkStep.h"
#include "yearend/GradeAdvance.h"
#include "yearend/ProcessingYear.h"

namespace pelmora::cli {

int runAdvanceGrades(CliContext &context, const QStringList &args)
{
    if (args.size() != 1) {
        context.err() << usageText();
        return ExitUsage;
    }
    // Read before the password is asked, so a mistyped year costs nothing.
    const int year = parseProcessingYear(args.first());
    QTextStream &out = context.out();
    if (year <= 0) {
        out << QStringLiteral("処理年度が空のため、何も変更しませんでした。") << '\n';
        return ExitOk;
    }

    context.signInAdministrator();
    const BulkStep guard(context.session(), BulkStepKind::GradeAdvance);
    out << guard.backupNote() << '\n';
    const GradeAdvanceResult result = GradeAdvance(context.session()).run(year);
    out << QStringLiteral("処理年度 %1年 の学年を設定しました。").arg(year) << '\n'
        << QStringLiteral("  児童生徒                %1件").arg(result.pupils, 6) << '\n'
        << QStringLiteral("  変更した児童生徒        %1件").arg(result.changed, 6) << '\n'
        << QStringLiteral("  学級を外した転出者      %1件").arg(result.classesCleared, 6) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
