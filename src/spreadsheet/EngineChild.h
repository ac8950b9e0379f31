#pragma once

#include <QString>

#include <functional>

class QProcess;

namespace pelmora {

class RunProgress;

// The programs the spreadsheet work starts (the engine, pdfunite): set up
// so that what they write is owner-only and that they never outlive this
// program, and waited for without freezing a window.
namespace engineChild {

// The child runs with an owner-only umask and gets SIGKILL when this program
// ends (PR_SET_PDEATHSIG). With `ownGroup` it leads a process group of its
// own, and a small watchdog in that group kills the whole group once this
// program is gone however it ended: the engine's own children (soffice.bin
// under oosplash) do not inherit the death signal.
void prepare(QProcess &process, bool ownGroup);

// Waits for a started process in short slices. Between slices `step` runs
// (progress, time limits; it may throw) and `progress`, when given, may ask
// to stop: then `stop` runs and RunCancelled is thrown.
void waitFor(QProcess &process, RunProgress *progress, const std::function<void()> &step,
             const std::function<void()> &stop);

} // namespace engineChild
} // namespace pelmora
