#pragma once

#include "reports/engine/TextItem.h"

#include <QHash>

namespace pelmora {

// 均等割付: the characters of each line spread evenly from the left edge to
// the right edge of the box; a single character sits in the middle. A text
// too wide for its box is drawn in a narrower font that fits it, so that
// its characters never overprint one another.
class JustifiedText : public TextItem
{
protected:
    bool spreadsCharacters() const override { return true; }
    qreal composeLine(PageContent &out, const LineSlot &slot, const QFont &font) const override;

private:
    qreal advance(const QFontMetricsF &metrics, const QString &character) const;

    // A spread text is measured a character at a time, row after row: the
    // font without its spacing and the widths are kept for the font given.
    mutable QFont m_givenFont;
    mutable QFont m_plainFont;
    mutable QHash<QString, qreal> m_characterWidths;
};

} // namespace pelmora
