// pelmora-cli export [--top-grade] [--out FILE]: the MJK-format export
// (データエクスポート) of the pupils enrolled today.
#include "data/school/SchoolInfo.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "exchange/export/MjkExport.h"

#include <QDir>

namespace pelmora::cli {

using namespace pelmora::exchange;

int runExport(CliContext &context, const QStringList &args)
{
    MjkExportOptions options;
    QString path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--top-grade")) {
            options.grades = ExportGrades::TopGradeOnly;
        } else if (args.at(i) == QLatin1String("--out") && i + 1 < args.size()) {
            path = args.at(++i);
        } else {
            context.err() << usageText();
            return ExitUsage;
        }
    }
    if (path.isEmpty())
        path = mjkExportTarget().path;

    context.signInAdministrator();
    options.topGrade = SchoolInfo::read(context.session()).topGrade();
    const int written = exportMjkFile(context.session(), options, path);
    context.out() << QStringLiteral("%1 に児童生徒 %2件を出力しました（%3）。")
                         .arg(QDir::toNativeSeparators(path))
                         .arg(written)
                         .arg(options.grades == ExportGrades::All ? QStringLiteral("全学年")
                                                                  : QStringLiteral("%1年のみ").arg(options.topGrade))
                  << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
