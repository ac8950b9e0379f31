#pragma once

#include <QString>

namespace pelmora::bench {

// What every command and every start pays, each against its floor in the
// same run, on the 1,200-pupil sample school:
//  - `pelmora-cli report roster` as a whole process (start, settings,
//    password, opening the encrypted file, the form) against a process that
//    draws the same texts and rules straight with QPdfWriter;
//  - the desktop program from its start to the password dialog against a
//    minimal Qt program showing a window and a dialog
//    (pelmora-start-reference).
// Needs pelmora, pelmora-cli and pelmora-start-reference built beside it.
void runStartupLines(const QString &benchProgram);

} // namespace pelmora::bench
