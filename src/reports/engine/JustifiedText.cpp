/*
 * Draws one line of justified text a grapheme at a time. Each character is measured with a copy of
 * the font that has no letter spacing. An overflowing line is narrowed to fit, and the leftover
 * width is shared equally between the characters. Widths are cached per character and cleared
 * whenever a different font arrives.
 */
#include "reports/engine/JustifiedText.h"

#include "reports/engine/LineBreaker.h"
#include "reports/engine/ReportFonts.h"

#include <QFontMetricsF>

namespace pelmora {

qreal JustifiedText::advance(const QFontMetricsF &metrics, const QString &character) const
{
    // A hit skips the font metrics call. The cache holds widths for m_plainFont only.
    const auto known = m_characterWidths.constFind(character);
    if (known != m_characterWidths.constEnd())
        return *known;
    const qreal width = metrics.horizontalAdvance(character);
    m_characterWidths.insert(character, width);
    return width;
}

qreal JustifiedText::composeLine(PageContent &out, const LineSlot &slot, const QFont &font) const
{
    // Spreading decides the spacing, so the font's own spacing stays out.
    if (!(font == m_givenFont)) {
        m_givenFont = font;
        m_plainFont = font;
        m_plainFont.setLetterSpacing(QFont::AbsoluteSpacing, 0);
        m_characterWidths.clear();
    }
    const QFontMetricsF metrics(m_plainFont);
    // Leading and trailing blanks are trimmed so they take no share of the spreading.
    const QStringList characters = splitGraphemes(slot.text.trimmed());
    if (characters.isEmpty())
        return 0;

    QList<qreal> advances;
    advances.reserve(characters.size());
    qreal inked = 0;
    for (const QString &character : characters) {
        advances.append(advance(metrics, character));
        inked += advances.last();
    }
    // A text wider than its box is drawn narrower until it fits: spread
    // characters never overprint one another.
    const NarrowedFont drawn = narrowedToFit(m_plainFont, inked, slot.width);
    if (drawn.ratio < 1) {
        for (qreal &width : advances)
            width *= drawn.ratio;
        inked *= drawn.ratio;
    }
    if (characters.size() == 1) {
        // A lone character is centred, and only its inked width is reported.
        addText(out, QPointF(slot.left + (slot.width - inked) / 2, slot.baseline), characters.first(), drawn.font);
        return inked;
    }
    // Three characters of 10 in a 100-wide slot give a gap of (100 - 30) / 2 = 35. They then start
    // at 0, 45 and 90, and the last one ends at the right edge.
    const qreal gap = (slot.width - inked) / (characters.size() - 1);
    qreal x = slot.left;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        addText(out, QPointF(x, slot.baseline), characters.at(i), drawn.font);
        x += advances.at(i) + gap;
    }
    // A spread line always fills its slot, so the slot's width is returned.
    return slot.width;
}

} // namespace pelmora
