#include "reports/engine/PageTemplate.h"

namespace pelmora {

PageContent PageTemplate::composePage()
{
    PageContent content(m_setup.pageSize());
    composePanels(content, m_setup.printableRect(), false);
    return content;
}

} // namespace pelmora
