#pragma once

#include "reports/engine/PageRange.h"

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace pelmora {

class ReportDocument;

// The one way a printed form reaches paper, for the report window and for
// `pelmora-cli report --print` alike: the printer, the system's print
// dialog and the job.

// A printer at full resolution: the installed printer of that name, or the
// system's default printer when `name` is empty. With no printer installed
// it writes PDF to no file (canPrintTo says so). Throws pelmora::Error when
// no installed printer has that name.
std::unique_ptr<QPrinter> makePrinter(const QString &name = {});

// Whether a job sent to `printer` goes anywhere: an installed printer, or a
// PDF file chosen for it.
bool canPrintTo(const QPrinter &printer);

// The system's print dialog over `printer`: printer, copies and the page
// range, which starts as `range` and takes what the user chose there (0 for
// an open end). False when the user cancelled.
bool choosePrintJob(QWidget *parent, QPrinter &printer, PageRange &range);

// One print job of the report from its current record: the pages of
// `range` at their own paper size and orientation, named by the report's
// title; `betweenPages` runs between two pages. Returns the pages sent;
// throws pelmora::Error when none is (the range starts after the last page)
// or the printer refuses.
int printReport(ReportDocument &document, QPrinter &printer, const PageRange &range,
                const std::function<void()> &betweenPages = {});

} // namespace pelmora
