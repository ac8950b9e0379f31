#pragma once

#include "data/engine/ConnectionSettings.h"

#include <QString>
#include <QStringList>

#include <memory>

class QProcess;

namespace pelmora::test {

// One finished run of the pelmora-cli of this build.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs it with standard input closed, so a prompt cannot wait, and without
// QT_QPA_PLATFORM, so the tool picks its own. adminPassword goes in through
// PELMORA_ADMIN_PASSWORD; a null one leaves the variable out. exitCode stays
// -1 when the tool crashed or did not end within two minutes.
CliRun runCli(const QStringList &args, const QString &adminPassword = QStringLiteral("kelpu"));

// The same in two halves, for tests that run several at once.
std::unique_ptr<QProcess> startCli(const QStringList &args, const QString &adminPassword = QStringLiteral("kelpu"));
CliRun finishCli(QProcess &process);

// Writes a program folder `home` whose settings open the register of
// `database` (either engine) and makes its tables with `pelmora-cli schema`.
// Throws pelmora::Error when the schema command fails.
void prepareCliHome(const QString &home, const ConnectionSettings &database);

} // namespace pelmora::test
