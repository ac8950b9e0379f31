// pelmora-cli diploma-numbers START: numbers the diplomas of the top grade
// from START on (卒業証書番号設定), after a backup, and prints each class's
// range.
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "cli/Commands.h"
#include "data/safety/BulkStep.h"
#include "data/school/SchoolInfo.h"
#include "yearend/DiplomaNumbering.h"

namespace pelmora::cli {

// Parses the start number first, then signs in, numbers the top grade's diplomas from it under a
// bulk-step guard, and prints one line per class with the first and last number and the count of
// pupils.
int runDiplomaNumbers(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions()
                                   .positionalNumber(QString::fromUtf8(cliTexts::DiplomaStartCaption), 0,
                                                     DiplomaNumbering::MaxStart)
                                   .parse(args);
    // The parser admits 0 to MaxStart here, so 0 is a valid start that means there is nothing to
    // number.
    const int start = given.positionals().first().toInt();
    QTextStream &out = context.out();
    // A start of 0 returns before sign-in, so no password is asked, no backup is made and nothing
    // is written.
    if (start == 0) {
        out << QString::fromUtf8(cliTexts::DiplomaNothing) << '\n';
        return ExitOk;
    }

    context.signInAdministrator();
    const int topGrade = SchoolInfo::read(context.session()).topGrade();
    // The guard is built before the numbering, and its backup note is printed first; it lives
    // until the function returns, so the whole run happens under it.
    const BulkStep guard(context.session(), BulkStepKind::DiplomaNumbers);
    out << guard.backupNote() << '\n';
    const QList<DiplomaRange> ranges = DiplomaNumbering(context.session()).run(topGrade, start);
    // With no pupils in the top grade the ranges are empty, the message names that grade, and the
    // loop below prints nothing.
    if (ranges.isEmpty())
        out << QString(cliTexts::DiplomaNoPupils).arg(topGrade) << '\n';
    for (const DiplomaRange &range : ranges)
        out << QString(cliTexts::DiplomaRangeLine)
                   .arg(QString::number(topGrade), range.classCode, QString::number(range.first),
                        QString::number(range.last), column(range.pupils()))
            << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
