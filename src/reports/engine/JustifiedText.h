#pragma once

#include "reports/engine/TextItem.h"

namespace pelmora {

// 均等割付: the characters of each line spread evenly from the left edge to
// the right edge of the box; a single character sits in the middle. A text
// too long for its box is drawn closer together rather than cut off.
class JustifiedText : public TextItem
{
protected:
    qreal composeLine(PageContent &out, const LineSlot &slot, const QFont &font) const override;
};

} // namespace pelmora
