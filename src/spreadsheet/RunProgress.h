#pragma once

#include "common/Error.h"
#include "spreadsheet/SpreadsheetTexts.h"

#include <QString>

namespace pelmora {

// What a long run (the spreadsheet engine, a class of documents) tells the
// user while it works, and how the user stops it. The desktop shows a
// progress box and keeps its windows painted from these calls; the command
// line passes none.
class RunProgress
{
public:
    virtual ~RunProgress() = default;
    // What the run does now, and how far it is: `done` of `total` (pupils
    // of a class, files of an engine run).
    virtual void show(const QString &what, int done, int total) = 0;
    // Asked again and again while the run works or waits; true once the
    // user asked to stop.
    virtual bool stopRequested() = 0;
};

// Thrown when the user stopped a run: what it was making is discarded and
// nothing was written.
class RunCancelled : public Error
{
public:
    RunCancelled() : Error(QString::fromUtf8(engineTexts::Cancelled)) {}
};

} // namespace pelmora
