// pelmora-cli export [--top-grade] [--out FILE]: the MJK-format export
// (データエクスポート) of the pupils enrolled today.
#include "data/school/SchoolInfo.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "exchange/export/MjkExport.h"

#include <QDir>

namespace pelmora::cli {

using namespace pelmora::exchange;

// Reads the options before sign-in, takes the top grade from the school record, writes the export
// and reports the path, the number of rows written and which grades were included.
int runExport(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions().flag(QStringLiteral("--top-grade")).value(QStringLiteral("--out")).parse(args);
    MjkExportOptions options;
    if (given.has(QStringLiteral("--top-grade")))
        options.grades = ExportGrades::TopGradeOnly;
    QString path = given.value(QStringLiteral("--out"));
    // Without --out, the default target from mjkExportTarget is used.
    if (path.isEmpty())
        path = mjkExportTarget().path;

    context.signInAdministrator();
    // The top grade is read only after sign-in because it needs the session; the TopGradeOnly
    // message also prints it.
    options.topGrade = SchoolInfo::read(context.session()).topGrade();
    const int written = exportMjkFile(context.session(), options, path);
    const QString grades = options.grades == ExportGrades::All
                               ? QString::fromUtf8(cliTexts::AllGrades)
                               : QString(cliTexts::TopGradeOnly).arg(options.topGrade);
    context.out() << QString(cliTexts::ExportWritten).arg(QDir::toNativeSeparators(path), QString::number(written), grades)
                  << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
