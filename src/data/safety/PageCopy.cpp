/*
 * Copies one SQLite database into another through the online backup API, 1024 pages per step,
 * pausing 100 ms on busy or locked results.
 */
#include "data/safety/PageCopy.h"

#include <QThread>

#include <sqlite3.h>

namespace pelmora {

namespace {

constexpr int PagesPerSlice = 1024;
constexpr int BusyRetries = 150;      // 15 s in all, the engine's busy timeout ten times over
constexpr unsigned long BusyPauseMs = 100;

} // namespace

int copyDatabase(sqlite3 *source, sqlite3 *target)
{
    sqlite3_backup *copy = sqlite3_backup_init(target, "main", source, "main");
    if (!copy)
        return sqlite3_errcode(target);
    int rc = SQLITE_OK;
    int retries = 0;
    do {
        rc = sqlite3_backup_step(copy, PagesPerSlice);
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
            // The count is never reset after a good slice, so 150 busy results over the whole copy
            // end it with the busy code.
            if (++retries > BusyRetries)
                break;
            QThread::msleep(BusyPauseMs);
        }
    } while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED);
    const int finished = sqlite3_backup_finish(copy);
    // On completion the finish result is returned, SQLITE_OK on success; otherwise the failing
    // step's code.
    return rc == SQLITE_DONE ? finished : rc;
}

} // namespace pelmora
