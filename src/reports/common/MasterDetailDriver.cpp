/*
 * Drives master and detail records over a grid through callbacks. A master change opens the first
 * detail part that has records, or else moves past that master. Each printed cell advances the
 * details after m_copies prints; once they end, the remaining cells print borders only. At the end
 * of a page the driver opens the next detail part or moves to the next master. restart must run
 * before each print run, and attach hooks the grid and body callbacks.
 */
#include "reports/common/MasterDetailDriver.h"

#include "reports/engine/GridPanel.h"
#include "reports/engine/LayoutPanel.h"
#include "reports/engine/RecordSource.h"

#include <QScopeGuard>

namespace pelmora {

MasterDetailDriver::MasterDetailDriver(RecordSource &master, RecordSource &details, Events events, int parts)
    : m_master(master), m_details(details), m_events(std::move(events)), m_parts(qMax(1, parts))
{
    // This replaces any dataChanged handler the master had, and attach likewise replaces the
    // grid's and the body's callbacks.
    m_master.dataChanged = [this] { masterChanged(); };
}

void MasterDetailDriver::attach(GridPanel &grid, LayoutPanel &body)
{
    grid.onPrintPanel = [this](int col, int row, const QRectF &rect, PrintStatus &status) {
        cellPrinting(col, row, rect, status);
    };
    grid.afterPrintPanel = [this] { cellPrinted(); };
    body.afterPrint = [this] { pageEnded(); };
}

void MasterDetailDriver::restart()
{
    m_started = false;
    m_detailsEnded = false;
    m_copiesLeft = m_copies;
}

void MasterDetailDriver::masterChanged()
{
    // Passing over a master without details makes the next one current,
    // which lands here again: a loop instead of one call deeper per master.
    if (m_inMasterChange) {
        m_masterMoved = true;
        return;
    }
    m_inMasterChange = true;
    const auto done = qScopeGuard([this] { m_inMasterChange = false; });
    // Example: master A has no details, so openPart fails and next() makes B current. The nested
    // call only sets m_masterMoved, and the loop runs again for B.
    do {
        m_masterMoved = false;
        if (m_events.masterChanged)
            m_events.masterChanged();
        if (!openPart(0))
            m_master.next();
    } while (m_masterMoved);
}

bool MasterDetailDriver::openPart(int part)
{
    // Tries each part from `part` upward and stops at the first one whose details are not empty,
    // reopening and counting copies afresh for each part.
    for (m_part = part; m_part < m_parts; ++m_part) {
        m_detailsEnded = false;
        m_copiesLeft = m_copies;
        m_events.openDetails(m_part);
        m_details.first();
        if (!m_details.isEmpty())
            return true;
    }
    // Leaving m_part on the last part makes pageEnded's m_part + 1 check fail, so the master moves
    // on.
    m_part = m_parts - 1;
    m_detailsEnded = true;
    return false;
}

void MasterDetailDriver::cellPrinting(int col, int row, const QRectF &rect, PrintStatus &status)
{
    if (!m_started) {
        // Cells before m_startCell are skipped until it is reached; from then on, every cell
        // prints.
        if (!(GridCell{col, row} == m_startCell)) {
            status = PrintStatus::Skip;
            return;
        }
        m_started = true;
    }
    // Once the details have ended, the rest of the page's cells keep their rules but show no
    // record.
    if (m_detailsEnded)
        status = PrintStatus::BordersOnly;
    if (m_events.printCell)
        m_events.printCell(col, row, rect, status);
}

void MasterDetailDriver::cellPrinted()
{
    // Each record fills m_copies cells before the details advance. With m_copies 2, the first
    // print drops the counter to 1 and returns, and the second drops it to 0, resets it and moves
    // to the next record.
    if (m_detailsEnded || --m_copiesLeft > 0)
        return;
    m_copiesLeft = m_copies;
    m_details.next();
    m_detailsEnded = m_details.atEnd();
}

void MasterDetailDriver::pageEnded()
{
    m_started = true; // a start cell past the grid would keep every page empty
    if (!m_detailsEnded)
        return; // the same details go on over the next page
    // A further part is opened only while one remains; if none has details, the master advances.
    if (m_part + 1 < m_parts && openPart(m_part + 1))
        return;
    m_master.next();
}

} // namespace pelmora
