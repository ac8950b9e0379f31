#pragma once

#include "reports/engine/PageTemplate.h"

namespace pelmora {

class RecordSource;

// A printed form: its page template, filled in the panels' events from the
// report's data. The master records drive the pages: the report's events
// move the master on, and the report is finished when it is at its end.
class Report
{
public:
    Report() = default;
    virtual ~Report() = default;
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    PageTemplate &page() { return m_page; }
    const PageTemplate &page() const { return m_page; }

    RecordSource *master() const { return m_master; }
    void setMaster(RecordSource *master) { m_master = master; }

    // Runs before every preview and every print: the master goes to its first
    // record. A report resets its own per-run state here too.
    virtual void prepare();
    // No further page is laid out once this holds. A report without master
    // records has a single page.
    virtual bool finished() const;

    int pagesLaidOut() const { return m_pagesLaidOut; }

private:
    friend class ReportDocument;

    PageTemplate m_page;
    RecordSource *m_master = nullptr;
    int m_pagesLaidOut = 0;
};

} // namespace pelmora
