#include "CliRun.h"

#include <QProcess>
#include <QProcessEnvironment>

namespace pelmora::test {

CliRun runCli(const QStringList &args, const QString &adminPassword)
{
    return finishCli(*startCli(args, adminPassword));
}

std::unique_ptr<QProcess> startCli(const QStringList &args, const QString &adminPassword)
{
    auto process = std::make_unique<QProcess>();
    QProcess &p = *process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
        return r;
    r.exitCode = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

} // namespace pelmora::test
