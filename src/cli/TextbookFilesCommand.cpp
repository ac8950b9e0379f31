// pelmora-cli textbook-files DIR: the class roster files for the textbook
// system (教科書用名簿出力), one "学年-組.txt" per class.
#include "data/school/SchoolInfo.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "cli/CliOptions.h"
#include "cli/CliTexts.h"
#include "exchange/export/TextbookRosterFiles.h"

#include <QDir>

namespace pelmora::cli {

// Takes one folder argument, signs in, reads the school's top grade and lets
// writeTextbookRosterFiles write a file per class, then prints the folder and the file count.
int runTextbookFiles(CliContext &context, const QStringList &args)
{
    const QString folder =
        CliOptions().positional(QString::fromUtf8(cliTexts::TextbookFolderCaption)).parse(args).positionals().first();
    context.signInAdministrator();
    // The top grade is passed to the writer together with the session and the folder.
    const int topGrade = SchoolInfo::read(context.session()).topGrade();
    const QList<exchange::TextbookClass> classes =
        exchange::writeTextbookRosterFiles(context.session(), folder, topGrade);
    QStringList names;
    for (const exchange::TextbookClass &c : classes)
        names << c.fileName();
    context.out() << QString(cliTexts::TextbookFilesWritten)
                         .arg(QDir::toNativeSeparators(folder), QString::number(classes.size()))
                  << '\n';
    // The file names follow on one indented line; with no classes only the count line prints.
    if (!names.isEmpty())
        context.out() << QStringLiteral("  ") << names.join(QStringLiteral(" ")) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
