// pelmora-cli rekey: encrypts the local data file with a new key, after a
// backup, and stores the key in the settings. The key never comes from the
// command line: PELMORA_NEW_DATA_KEY (removed once read) or a prompt without
// echo, typed twice.
#include "cli/AdminPrompt.h"
#include "cli/CliContext.h"
#include "cli/CliOptions.h"
#include "cli/Commands.h"
#include "cli/RekeyTexts.h"
#include "common/Error.h"
#include "data/safety/RegisterRekey.h"

#include <QDir>

namespace pelmora::cli {

namespace {

QString newKeyFromUser(CliContext &context)
{
    if (const std::optional<QString> key = newDataKeyFromEnvironment())
        return *key;
    const std::optional<QString> key = readSecretLine(context.err(), QString::fromUtf8(rekeyTexts::NewKeyPrompt));
    if (!key)
        throw Error(QString::fromUtf8(rekeyTexts::NoKeyGiven));
    const std::optional<QString> again = readSecretLine(context.err(), QString::fromUtf8(rekeyTexts::AgainPrompt));
    if (!again || *again != *key)
        throw Error(QString::fromUtf8(rekeyTexts::KeysDiffer));
    return *key;
}

} // namespace

int runRekey(CliContext &context, const QStringList &args)
{
    CliOptions().parse(args);
    context.signInAdministrator();
    const QString key = newKeyFromUser(context);
    const QString backup = rekeyRegister(context.session(), key, [&context](const QString &dataKey, const QString &pending) {
        KihonRecord record = context.settings().read();
        record.dataKey = dataKey;
        record.pendingDataKey = pending;
        context.settings().write(record);
    });
    context.session().close();
    context.out() << QString::fromUtf8(rekeyTexts::BackupWritten).arg(QDir::toNativeSeparators(backup)) << '\n'
                  << QString::fromUtf8(rekeyTexts::Done) << '\n';
    return ExitOk;
}

} // namespace pelmora::cli
