// pelmora-cli restore FILE [--yes]: puts a backup back as the register,
// after a backup of what it replaces. Asks first unless --yes.
#include "cli/BackupTexts.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "data/safety/RegisterRestore.h"

#include <QDir>

#include <iostream>
#include <string>

namespace pelmora::cli {

namespace {

bool confirmed(CliContext &context, const QString &file)
{
    context.err() << QString::fromUtf8(backupTexts::RestoreQuestion).arg(QDir::toNativeSeparators(file));
    context.err().flush();
    std::string line;
    if (!std::getline(std::cin, line)) {
        context.err() << '\n';
        return false;
    }
    return QString::fromStdString(line).trimmed().toLower() == QLatin1String(backupTexts::RestoreYesWord);
}

} // namespace

int runRestore(CliContext &context, const QStringList &args)
{
    const CliArguments given = CliOptions()
                                   .flag(QStringLiteral("--yes"))
                                   .positional(QString::fromUtf8(backupTexts::RestoreFile))
                                   .parse(args);
    const bool yes = given.has(QStringLiteral("--yes"));
    const QString file = given.positionals().first();

    context.signInAdministrator();
    RegisterRestore restore(context.session(), file);
    restore.check();   // a wrong or newer file is refused before the question
    if (!yes && !confirmed(context, file)) {
        context.out() << QString::fromUtf8(backupTexts::RestoreCancelled) << '\n';
        return ExitError;
    }
    const QString replaced = restore.run();
    context.out() << QString::fromUtf8(backupTexts::ReplacedBackup).arg(QDir::toNativeSeparators(replaced)) << '\n'
                  << QString::fromUtf8(backupTexts::Restored).arg(QDir::toNativeSeparators(file)) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
