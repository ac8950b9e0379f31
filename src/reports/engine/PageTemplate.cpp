/*
 * Lays out one page by composing the panels inside the printable area, and remembers the op count
 * so the next page reserves that much room.
 */
#include "reports/engine/PageTemplate.h"

namespace pelmora {

PageContent PageTemplate::composePage()
{
    PageContent content(m_setup.pageSize());
    content.reserve(m_lastOpCount);
    composePanels(content, m_setup.printableRect(), false);
    m_lastOpCount = content.ops().size();
    return content;
}

} // namespace pelmora
