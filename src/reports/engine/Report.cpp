/*
 * Starts a run at the first master record and tells when the pages end.
 */
#include "reports/engine/Report.h"

#include "reports/engine/RecordSource.h"

namespace pelmora {

void Report::prepare()
{
    if (m_master)
        m_master->first();
}

bool Report::finished() const
{
    return m_master ? m_master->atEnd() : m_pagesLaidOut > 0;
}

} // namespace pelmora
