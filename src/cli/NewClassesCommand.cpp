// pelmora-cli new-classes GRADE: 新組確定 for one grade, after a backup.
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/GroupsCliTexts.h"
#include "data/safety/BulkStep.h"
#include "groups/NewClassAssignment.h"

namespace pelmora::cli {

int runNewClasses(CliContext &context, const QStringList &args)
{
    const CliArguments given =
        CliOptions().positional(QString::fromUtf8(groupsCliTexts::GradeCaption)).parse(args);
    // Read before the password is asked, so a mistyped grade costs nothing.
    const int grade = newClassAssignment::gradeOf(given.positionals().first());

    context.signInAdministrator();
    newClassAssignment::requireClasses(context.session(), grade);
    const BulkStep guard(context.session(), BulkStepKind::NewClasses);
    context.out() << guard.backupNote() << '\n';
    const int moved = newClassAssignment::apply(context.session(), grade);
    context.out() << QString(groupsCliTexts::NewClassesDone).arg(QString::number(grade), QString::number(moved))
                  << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
