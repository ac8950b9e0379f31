#pragma once

#include "reports/engine/Borders.h"
#include "reports/engine/ItemContainer.h"
#include "reports/engine/PanelPlacement.h"

namespace pelmora {

// A panel of the page: a layout panel or a grid panel, placed by its
// alignment inside its container. A disabled panel takes no place and prints
// nothing.
class PagePanel : public ItemContainer
{
public:
    virtual ~PagePanel() = default;

    PanelGeometry placement() const { return m_placement; }
    void setAlign(PanelAlign align) { m_placement.align = align; }
    void setGeometry(const QRectF &rect) { m_placement.rect = rect; }
    void setHeight(qreal height) { m_placement.rect.setHeight(height); }
    qreal height() const { return m_placement.rect.height(); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The frame around the whole panel.
    Borders &borders() { return m_borders; }

    // Runs the panel's events and adds what it prints; `rect` is its place
    // on the page.
    virtual void compose(PageContent &out, const QRectF &rect, bool bordersOnly) = 0;

protected:
    PagePanel(PanelAlign align, const QRectF &rect) : m_placement{align, rect} {}

    void composeFrame(PageContent &out, const QRectF &rect) const { m_borders.compose(rect, out); }

private:
    PanelGeometry m_placement;
    bool m_enabled = true;
    Borders m_borders;
};

} // namespace pelmora
