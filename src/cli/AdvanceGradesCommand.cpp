// pelmora-cli advance-grades YEAR: the year-end grade advance (学年更新) for
// the school year YEAR, written as 2026, 令和8, R8 and the like.
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "data/safety/BulkStep.h"
#include "yearend/GradeAdvance.h"
#include "yearend/ProcessingYear.h"

namespace pelmora::cli {

int runAdvanceGrades(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions().positional(QString::fromUtf8(cliTexts::YearCaption)).parse(args);
    // Read and checked before the password is asked, so a mistyped year costs nothing.
    const int year = parseProcessingYear(given.positionals().first());
    checkProcessingYear(year, QDate::currentDate());
    QTextStream &out = context.out();
    if (year <= 0) {
        out << QString::fromUtf8(cliTexts::EmptyYear) << '\n';
        return ExitOk;
    }

    context.signInAdministrator();
    const BulkStep guard(context.session(), BulkStepKind::GradeAdvance);
    out << guard.backupNote() << '\n';
    const GradeAdvanceResult result = GradeAdvance(context.session()).run(year);
    out << QString(cliTexts::GradesSet)
               .arg(QString::number(year), column(result.pupils), column(result.changed), column(result.classesCleared))
        << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
