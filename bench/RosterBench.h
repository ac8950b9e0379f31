#pragma once

#include <QString>
#include <QStringList>

namespace pelmora::bench {

// The printed forms of a 1,200-pupil school to PDF (the student roster,
// the district and walking-group rosters, the completion notice), each
// against the reference of drawing the same texts and rules straight with
// QPdfWriter (no database, no engine); before them the diploma numbering
// of its top grade. Each side runs in a child process of its own, so
// that their peak memory does not mix. Needs a QGuiApplication.
void runRosterPdf(const QString &benchProgram);
// The photo list of the same school, every pupil with a photo, against
// drawing the same pictures and names with QPdfWriter alone, the stored
// JPEG photos passed through; also the size of both files.
void runPhotoListPdf(const QString &benchProgram);

// The child sides (see RosterBench.cpp). A measured side prints
// "wallMs cpuMs growthKiB peakKiB pages" and returns the exit code.
bool isRosterChild(const QStringList &args);
int runRosterChild(const QStringList &args);

// Writes a program folder whose settings point at a data folder holding the
// 1,200-pupil sample school, so pelmora-cli can render its reports.
void writeSampleHome(const QString &home);

} // namespace pelmora::bench
