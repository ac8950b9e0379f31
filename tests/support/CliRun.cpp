/*
 * Runs the command-line tool of this build as a child process and collects what it returned.
 * startCli prepares the environment and starts it, finishCli waits and reads, and runCli chains
 * the two. prepareCliHome writes a settings record for a program folder and then relies on runCli
 * for the schema step.
 */
#include "CliRun.h"

#include "app/settings/KihonSettings.h"
#include "common/Error.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

namespace pelmora::test {

CliRun runCli(const QStringList &args, const QString &adminPassword)
{
    return finishCli(*startCli(args, adminPassword));
}

std::unique_ptr<QProcess> startCli(const QStringList &args, const QString &adminPassword)
{
    // Returned as a unique_ptr so the caller can keep several runs going until it hands each to
    // finishCli.
    auto process = std::make_unique<QProcess>();
    QProcess &p = *process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Removed first so a value inherited from the shell cannot reach the tool when adminPassword
    // is null.
    env.remove(QStringLiteral("PELMORA_ADMIN_PASSWORD"));
    if (!adminPassword.isNull())
        env.insert(QStringLiteral("PELMORA_ADMIN_PASSWORD"), adminPassword);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(PELMORA_CLI), args);
    p.closeWriteChannel();
    return process;
}

CliRun finishCli(QProcess &p)
{
    CliRun r;
    // On an early return out and err stay empty as well, so a hung or crashed run shows no output.
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

void prepareCliHome(const QString &home, const ConnectionSettings &s)
{
    QDir().mkpath(home);
    KihonRecord r = KihonRecord::firstStart(s.dataPath);
    r.syozokuName = QStringLiteral("テスト小学校");
    r.dbType = s.type;
    r.dataKey = s.dataKey;
    r.hostName = s.hostName;
    r.hostAddress = s.hostAddress;
    r.portNo = s.port;
    r.dataBaseName = s.databaseName;
    r.userName = s.userName;
    r.userPW = s.password;
    KihonSettings(home).write(r);
    // Goes through runCli with its default admin password and reads the settings record just
    // written into home.
    const CliRun schema = runCli({QStringLiteral("--home"), home, QStringLiteral("schema")});
    if (schema.exitCode != 0)
        throw Error(QStringLiteral("pelmora-cli schema failed: ") + schema.err);
}

} // namespace pelmora::test
