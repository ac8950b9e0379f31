#pragma once

#include "reports/engine/GridCellOrder.h"
#include "reports/engine/PanelEvents.h"

#include <functional>

namespace pelmora {

class GridPanel;
class LayoutPanel;
class RecordSource;

// The page cycle of the forms printed master by master (classes, districts,
// walking-group areas, cleaning groups): for each master record, its detail
// records fill the cells of a grid, one a cell, page after page. Once the
// details have ended, the remaining cells of the page print their rules
// only, and the next master starts on a new page. A master without details
// prints nothing: the next one takes its place, and a report whose masters
// all lack details has no page.
//
// A master's details may come in several parts, each starting on a page of
// its own (the roster's boys, then its girls); an empty part is passed over.
// A label sheet may print each detail on several cells in a row, and may be
// fed again from a later cell, the ones before it left unused.
//
// The driver takes the master's dataChanged and the grid's cell events and
// the after-event of the panel holding the grid; the report fills its items
// in the details' dataChanged and in the events below.
class MasterDetailDriver
{
public:
    struct Events
    {
        // Another master is current, before its details are opened.
        std::function<void()> masterChanged = {};
        // Loads part `part` (from 0) of the current master's details into
        // the detail records; the driver moves them to the first.
        std::function<void(int part)> openDetails = {};
        // A cell about to print, once the driver has set its status (rules
        // only after the details ended); may be empty.
        PrintPanelEvent printCell = {};
    };

    MasterDetailDriver(RecordSource &master, RecordSource &details, Events events, int parts = 1);
    MasterDetailDriver(const MasterDetailDriver &) = delete;
    MasterDetailDriver &operator=(const MasterDetailDriver &) = delete;

    // `body` is the panel that holds the grid: after it, the page has ended.
    void attach(GridPanel &grid, LayoutPanel &body);

    // Each detail fills `copies` cells one after another (labels per pupil).
    void setCopies(int copies) { m_copies = qMax(1, copies); }
    // The first page of a run starts at `cell` (column and row from 0): the
    // cells before it are skipped and use no detail. Later pages start at
    // their first cell.
    void setStartCell(GridCell cell) { m_startCell = cell; }

    // Per run, from the report's prepare(), before its master goes to the
    // first record.
    void restart();

    // The part of the current master's details being printed.
    int part() const { return m_part; }
    // The current details have ended: the rest of the page prints rules only.
    bool detailsEnded() const { return m_detailsEnded; }

private:
    void masterChanged();
    // Opens the first part from `part` on that has details; false when none has.
    bool openPart(int part);
    void cellPrinting(int col, int row, const QRectF &rect, PrintStatus &status);
    void cellPrinted();
    void pageEnded();

    RecordSource &m_master;
    RecordSource &m_details;
    Events m_events;
    int m_parts;
    int m_part = 0;
    bool m_detailsEnded = false;
    int m_copies = 1;
    int m_copiesLeft = 1;
    GridCell m_startCell;
    bool m_started = false;
    bool m_inMasterChange = false;
    bool m_masterMoved = false;
};

} // namespace pelmora
