/*
 * Prints report lines to standard output: a label padded to 48 columns, the time, and a verdict
 * where a target is given.
 */
#include "BenchReport.h"

#include <QTextStream>

namespace pelmora::bench {

void report(const QString &what, double ms, double targetMs)
{
    QTextStream out(stdout);
    out << qSetFieldWidth(48) << Qt::left << what << qSetFieldWidth(0)
        << QString::asprintf("%10.2f ms", ms);
    // Only a time strictly below the target passes, so 1000 ms against 1000 is MISSED.
    if (targetMs > 0)
        out << QString::asprintf("   target < %.0f ms  %s", targetMs, ms < targetMs ? "ok" : "MISSED");
    out << Qt::endl;
}

void note(const QString &text)
{
    QTextStream(stdout) << text << Qt::endl;
}

} // namespace pelmora::bench
