#include "spreadsheet/EngineChild.h"
#include "spreadsheet/RunProgress.h"
#include "spreadsheet/WorkFolder.h"

#include <QProcess>

#include <cerrno>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelmora::engineChild {

namespace {

// Short enough that a progress box repaints and answers its button at once.
constexpr int SliceMs = 50;

// In the forked watchdog only async-signal-safe calls: it is a copy of this
// program, which may have had other threads.
[[noreturn]] void watch(int lifeLine)
{
    struct sigaction standard{};
    standard.sa_handler = SIG_DFL;
    ::sigemptyset(&standard.sa_mask);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &standard, nullptr);
    ::dup2(lifeLine, 0);
    // Holding none of the program's other pipes (QProcess's own among them).
    if (::close_range(1, ~0U, 0) != 0) {
        for (int fd = 1; fd < 1024; ++fd)
            ::close(fd);
    }
    char byte;
    while (::read(0, &byte, 1) < 0 && errno == EINTR) {
    }
    ::kill(-::getpgrp(), SIGKILL);
    ::_exit(0);
}

} // namespace

void prepare(QProcess &process, bool ownGroup)
{
    const int line = ownGroup ? workFolder::lifeLine() : -1;
    process.setChildProcessModifier([ownGroup, line] {
        if (ownGroup)
            ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::umask(077);
        if (line >= 0 && ::fork() == 0)
            watch(line);
    });
}

void waitFor(QProcess &process, RunProgress *progress, const std::function<void()> &step,
             const std::function<void()> &stop)
{
    // A progress box may let the event loop reap the process, after which
    // waitForFinished answers false: the state tells.
    while (process.state() != QProcess::NotRunning && !process.waitForFinished(SliceMs)) {
        if (progress && progress->stopRequested()) {
            stop();
            throw RunCancelled();
        }
        if (step)
            step();
    }
}

} // namespace pelmora::engineChild
