#include "data/safety/PgTools.h"
#include "common/Error.h"
#include "data/safety/SafetyTexts.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace pelmora {

namespace {

// A dump of a large register takes a while; a hung server must not hang us.
constexpr int ToolTimeoutMs = 30 * 60 * 1000;

QProcessEnvironment serverEnvironment(const ConnectionSettings &server)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The settings decide the server, not what the shell happened to set:
    // the tool connects exactly as the data session does, TLS mode included,
    // so a dump never crosses the network in clear where the session would not.
    for (const char *name : {"PGSERVICE", "PGPASSFILE", "PGOPTIONS", "PGHOSTADDR", "PGREQUIRESSL"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("PGHOST"), server.serverHost());
    env.insert(QStringLiteral("PGPORT"), QString::number(server.port));
    env.insert(QStringLiteral("PGSSLMODE"), ConnectionSettings::isSslMode(server.sslMode)
                                                ? server.sslMode
                                                : QString::fromLatin1(ConnectionSettings::DefaultSslMode));
    // The school's CA, so a verify-full dump checks the server as the session does.
    if (!server.sslRootCert.isEmpty())
        env.insert(QStringLiteral("PGSSLROOTCERT"), server.sslRootCert);
    env.insert(QStringLiteral("PGDATABASE"), server.databaseName);
    env.insert(QStringLiteral("PGUSER"), server.userName);
    env.insert(QStringLiteral("PGPASSWORD"), server.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QStringLiteral("10"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    return env;
}

} // namespace

bool PgToolRun::diskFull() const
{
    return err.contains(QLatin1String("No space left on device"));
}

PgToolRun runPgTool(const QString &program, const QStringList &args, const ConnectionSettings &server)
{
    QProcess p;
    p.setProcessEnvironment(serverEnvironment(server));
    // A tool left behind by a killed Pelmora would go on writing an
    // unencrypted dump that nobody removes: it ends with us.
    const pid_t parent = ::getpid();
    p.setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127);
    });
    p.start(program, args);
    p.closeWriteChannel();
    if (!p.waitForStarted())
        throw Error(QString::fromUtf8(safetyTexts::ToolMissing).arg(program), Error::Kind::File);
    if (!p.waitForFinished(ToolTimeoutMs)) {
        p.kill();
        p.waitForFinished();
        throw Error(QString::fromUtf8(safetyTexts::ToolTimedOut).arg(program));
    }
    PgToolRun run;
    run.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    run.out = p.readAllStandardOutput();
    run.err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
    return run;
}

QString pgToolError(const QString &program, const PgToolRun &run)
{
    return QString::fromUtf8(safetyTexts::ToolFailed).arg(program, QString::number(run.exitCode), run.err);
}

} // namespace pelmora
