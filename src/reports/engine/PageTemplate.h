#pragma once

#include "reports/engine/PageContent.h"
#include "reports/engine/PageSetup.h"
#include "reports/engine/PanelList.h"

namespace pelmora {

// The layout of a report's page: the sheet and its panels. Laying out a page
// runs the panels' events in order inside the printable area.
class PageTemplate : public PanelList
{
public:
    PageSetup &setup() { return m_setup; }
    const PageSetup &setup() const { return m_setup; }

    PageContent composePage();

private:
    PageSetup m_setup;
    size_t m_lastOpCount = 0; // pages of a report look alike: room for as many ops
};

} // namespace pelmora
