#pragma once

#include <QDir>
#include <QString>

// The one folder where this program puts files that hold pupil data while it
// works: filled workbooks, rendered pages, drafts of new workbooks, the
// spreadsheet engine's profile. It is "pelmora-<process id>-XXXXXX" in the
// temporary folder, owner-only, made on first use, and removed at every
// ordinary end of the program and on SIGINT, SIGTERM and SIGHUP (with the
// engine ended first). What a run killed outright left behind, the next
// start removes (removeLeftovers).
namespace pelmora::workFolder {

// The folder; throws pelmora::Error naming the temporary folder when it
// cannot be made (a full or read-only temporary folder).
QString path();
// A QTemporaryDir pattern inside it: "<path>/<name>-XXXXXX".
QString pattern(const QString &name);
// Makes a file that a library wrote with the default mode owner-only.
void keepPrivate(const QString &file);

// Removes the folders in `tempFolder` that runs no longer running left (a
// run killed with SIGKILL, a power cut); folders of running programs and
// of other users stay. Returns how many it removed.
int removeLeftovers(const QString &tempFolder = QDir::tempPath());

// The spreadsheet engine's process groups while they run: a signal that
// ends the program ends them before it removes the folder.
void addEngineGroup(qint64 group);
void removeEngineGroup(qint64 group);

// The read end of a pipe whose write end only this process holds (closed
// on exec in its children): it reads end-of-file once the program is gone,
// however it ended. -1 when no pipe could be made.
int lifeLine();

} // namespace pelmora::workFolder
