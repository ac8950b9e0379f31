// pelmora-cli textbook-files DIR: the class roster files for the textbook
// system (教科書用名簿出力), one "学年-組.txt" per class.
#include "data/school/SchoolInfo.h"
#include "cli/CliContext.h"
#include "cli/Commands.h"
#include "exchange/export/TextbookRosterFiles.h"

#include <QDir>

namespace pelmora::cli {

int runTextbookFiles(CliContext &context, const QStringList &args)
{
    if (args.size() != 1 || args.first().startsWith(u'-')) {
        context.err() << usageText();
        return ExitUsage;
    }
    context.signInAdministrator();
    const int topGrade = SchoolInfo::read(context.session()).topGrade();
    const QList<exchange::TextbookClass> classes =
        exchange::writeTextbookRosterFiles(context.session(), args.first(), topGrade);
    QStringList names;
    for (const exchange::TextbookClass &c : classes)
        names << c.fileName();
    context.out() << QStringLiteral("%1 に名簿ファイル %2件を出力しました。")
                         .arg(QDir::toNativeSeparators(args.first()))
                         .arg(classes.size())
                  << '\n';
    if (!names.isEmpty())
        context.out() << QStringLiteral("  ") << names.join(QStringLiteral(" ")) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
