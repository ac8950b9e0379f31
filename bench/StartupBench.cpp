/*
 * Times whole processes against reference processes in the same run and reports the fastest and
 * median of each. The roster section runs `pelmora-cli report roster` on a sample home and a
 * reference child of the bench program that draws the same output. The desktop section measures
 * how long `pelmora` and `pelmora-start-reference` take from launch to their password dialog. For
 * that timing, the child program prints its own monotonic clock and exits. In each section the two
 * programs run in turn for `Runs` rounds, and the ratio of their fastest times is checked against
 * a target.
 */
#include "StartupBench.h"

#include "BenchReport.h"
#include "RosterBench.h"

#include "common/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <vector>

namespace pelmora::bench {

namespace {

// Each section runs each program this many times, alternating between them.
constexpr int Runs = 5;
// Two minutes per child process before it counts as failed.
constexpr int ProcessTimeoutMs = 120000;

qint64 monotonicMicroseconds()
{
    // Uses `steady_clock`, the clock the reference start program prints, so the two readings can
    // be subtracted.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(now).count();
}

QProcessEnvironment environmentWith(const QString &name, const QString &value)
{
    // The child inherits the full system environment plus one variable.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(name, value);
    return environment;
}

// A whole process, from its start to its end, in milliseconds; throws when
// it fails.
double processMs(const QString &program, const QStringList &args, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    child.start(program, args);
    // Throws on a timeout, a crash or a non-zero exit code, and quotes the child's standard error
    // in the message.
    if (!child.waitForFinished(ProcessTimeoutMs) || child.exitStatus() != QProcess::NormalExit
        || child.exitCode() != 0)
        throw Error(QStringLiteral("%1 %2 failed: %3")
                        .arg(program, args.join(u' '), QString::fromLocal8Bit(child.readAllStandardError())));
    // Nanoseconds divided by 1e6 give milliseconds; for example, 2,345,000,000 ns is 2345 ms.
    return timer.nsecsElapsed() / 1e6;
}

// A program from its start to the moment it shows its password dialog, in
// milliseconds: the program prints the monotonic clock there and ends.
double msToPasswordDialog(const QString &program, const QStringList &args)
{
    QProcess child;
    child.setProcessEnvironment(environmentWith(QStringLiteral("PELMORA_BENCH_EXIT_AT_PASSWORD"), QStringLiteral("1")));
    // Read just before the start so process creation is included. It is compared with the count
    // the child prints, so both must come from the same monotonic clock.
    const qint64 start = monotonicMicroseconds();
    child.start(program, args);
    // On timeout the child is killed and waited for, so it is not left running.
    if (!child.waitForFinished(ProcessTimeoutMs)) {
        child.kill();
        child.waitForFinished();
        throw Error(QStringLiteral("%1 did not reach its password dialog").arg(program));
    }
    bool ok = false;
    // Standard output must hold only the number, apart from surrounding whitespace; anything else
    // makes `ok` false.
    const qint64 shown = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLongLong(&ok);
    if (!ok)
        throw Error(QStringLiteral("%1 ended without showing its password dialog: %2")
                        .arg(program, QString::fromLocal8Bit(child.readAllStandardError())));
    // Microseconds to milliseconds: a start of 1,000,000 µs and a printed 1,420,500 µs give 420.5
    // ms.
    return (shown - start) / 1e3;
}

double fastest(std::vector<double> runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

double median(std::vector<double> runs)
{
    std::sort(runs.begin(), runs.end());
    // With 5 runs this is index 2, the middle value; with an even count it takes the upper of the
    // two middle values.
    return runs.at(runs.size() / 2);
}

void ratio(const QString &what, const std::vector<double> &program, const std::vector<double> &reference,
           double target)
{
    const double best = fastest(program);
    const double floor = fastest(reference);
    // A zero reference gives a ratio of 0 instead of dividing by zero.
    const double r = floor > 0 ? best / floor : 0;
    // An `arg` width of -34 left-aligns the label and pads it to 34 characters, so the figures
    // line up.
    note(QStringLiteral("%1: %2 ms, reference %3 ms  (%4 x, target %5 x  %6); medians %7 ms, %8 ms")
             .arg(what, -34)
             .arg(best, 0, 'f', 1)
             .arg(floor, 0, 'f', 1)
             .arg(r, 0, 'f', 2)
             .arg(target, 0, 'f', 2)
             .arg(r <= target ? QStringLiteral("ok") : QStringLiteral("MISSED"))
             .arg(median(program), 0, 'f', 1)
             .arg(median(reference), 0, 'f', 1));
}

QString programPath(const char *name)
{
    return QDir(QStringLiteral(PELMORA_PROGRAM_DIR)).filePath(QLatin1String(name));
}

} // namespace

void runStartupLines(const QString &benchProgram)
{
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    writeSampleHome(home);
    const QString dataPath = QDir(home).filePath(QStringLiteral("data"));

    note(QStringLiteral("\n== pelmora-cli report roster, 1,200 pupils, whole process =="));
    const QString ops = dir.filePath(QStringLiteral("roster.ops"));
    // An untimed child writes the ops file at `ops` that each later reference run reads.
    processMs(benchProgram,
              {QStringLiteral("--roster-child"), QStringLiteral("ops"), dataPath, ops, QStringLiteral("roster")},
              QProcessEnvironment::systemEnvironment());
    const QString pdf = dir.filePath(QStringLiteral("roster.pdf"));
    const QProcessEnvironment admin =
        environmentWith(QStringLiteral("PELMORA_ADMIN_PASSWORD"), QStringLiteral("kelpu"));
    std::vector<double> command, drawing;
    // The programs alternate in each round, so a slow drift in the machine affects both series
    // alike.
    for (int i = 0; i < Runs; ++i) {
        drawing.push_back(processMs(benchProgram,
                                    {QStringLiteral("--roster-child"), QStringLiteral("reference"), ops, pdf,
                                     QStringLiteral("roster")},
                                    QProcessEnvironment::systemEnvironment()));
        // Runs with the environment built above and writes its PDF to the same path as the
        // reference.
        command.push_back(processMs(programPath("pelmora-cli"),
                                    {QStringLiteral("--home"), home, QStringLiteral("report"),
                                     QStringLiteral("roster"), QStringLiteral("--pdf"), pdf},
                                    admin));
    }
    note(QStringLiteral("%1 runs of each, in turn; the fastest and the median of each; the reference: a process "
                        "drawing the same texts and rules with QPdfWriter")
             .arg(Runs));
    ratio(QStringLiteral("time (wall, start to exit)"), command, drawing, 1.25);

    note(QStringLiteral("\n== desktop start to the password dialog =="));
    // The reference program is looked for beside the bench executable, while `pelmora` and
    // `pelmora-cli` come from `PELMORA_PROGRAM_DIR`.
    const QString reference = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pelmora-start-reference"));
    std::vector<double> desktop, minimal;
    for (int i = 0; i < Runs; ++i) {
        minimal.push_back(msToPasswordDialog(reference, {}));
        desktop.push_back(msToPasswordDialog(programPath("pelmora"), {QStringLiteral("--home"), home}));
    }
    note(QStringLiteral("%1 runs of each, in turn; the reference: a minimal Qt program showing a window and a "
                        "dialog (pelmora-start-reference)")
             .arg(Runs));
    ratio(QStringLiteral("time (wall, start to dialog)"), desktop, minimal, 1.5);
}

} // namespace pelmora::bench
