#pragma once

#include "reports/engine/TextItem.h"

namespace pelmora {

// A text item whose frame has rounded corners. The frame is drawn whole as
// soon as any of its rules is set, in the heaviest style set.
class RoundedItem : public TextItem
{
public:
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius) { m_radius = radius; }

protected:
    void composeFrame(PageContent &out, const QRectF &rect) const override;

private:
    qreal m_radius = 8;
};

} // namespace pelmora
