// pelmora-cli siblings: the year-end sibling detection (兄弟姉妹情報更新).
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "data/safety/BulkStep.h"
#include "yearend/SiblingDetection.h"

namespace pelmora::cli {

int runSiblings(CliContext &context, const QStringList &args)
{
    if (!args.isEmpty()) {
        context.err() << usageText();
        return ExitUsage;
    }
    context.signInAdministrator();
    const BulkStep guard(context.session(), BulkStepKind::Siblings);
    context.out() << guard.backupNote() << '\n';
    const SiblingDetectionResult result = SiblingDetection(context.session()).run();
    context.out() << QStringLiteral("兄弟姉妹情報を更新しました（学年 1〜%1）。").arg(result.topGrade) << '\n'
                  << QStringLiteral("  世帯                     %1件").arg(result.households, 6) << '\n'
                  << QStringLiteral("  児童生徒のいる世帯       %1件").arg(result.householdsWithPupils, 6) << '\n'
                  << QStringLiteral("  出生順を設定した児童生徒 %1件").arg(result.pupils, 6) << '\n'
                  << QStringLiteral("  変更した児童生徒         %1件").arg(result.changed, 6) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
