// pelmora-cli siblings: the year-end sibling detection (兄弟姉妹情報更新).
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "data/safety/BulkStep.h"
#include "yearend/SiblingDetection.h"

namespace pelmora::cli {

// Signs in, takes a BulkStep guard for the sibling step and prints its backup note before
// detection changes anything, then reports the top grade, households, households with pupils,
// pupils and changed rows.
int runSiblings(CliContext &context, const QStringList &args)
{
    CliOptions().parse(args);
    context.signInAdministrator();
    // The guard lives until return, so it spans the whole detection run and the close.
    const BulkStep guard(context.session(), BulkStepKind::Siblings);
    context.out() << guard.backupNote() << '\n';
    const SiblingDetectionResult result = SiblingDetection(context.session()).run();
    context.out() << QString(cliTexts::SiblingsSet)
                         .arg(QString::number(result.topGrade), column(result.households),
                              column(result.householdsWithPupils), column(result.pupils), column(result.changed))
                  << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
