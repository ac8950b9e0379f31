// pelmora-cli backup [--out FILE]: a backup of the whole register, into the
// backup folder (the newest kept as the settings say) or into FILE.
#include "cli/BackupTexts.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "data/safety/RegisterBackup.h"
#include "data/safety/RegisterLock.h"

#include <QDir>

namespace pelmora::cli {

int runBackup(CliContext &context, const QStringList &args)
{
    const QString out = CliOptions().value(QStringLiteral("--out")).parse(args).value(QStringLiteral("--out"));

    context.signInAdministrator();
    QString file = out;
    {
        // A backup taken half way through an import would not be worth keeping.
        const RegisterLock lock(context.session(), BulkStepKind::Backup);
        RegisterBackup backup(context.session());
        if (out.isEmpty())
            file = backup.write(bulkStepSlug(BulkStepKind::Backup));
        else
            backup.writeTo(out);
    }
    context.out() << QString::fromUtf8(backupTexts::BackupWritten).arg(QDir::toNativeSeparators(file)) << '\n';
    context.session().close();
    return ExitOk;
}

} // namespace pelmora::cli
