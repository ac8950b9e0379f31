#pragma once

#include <QFont>
#include <QString>

namespace pelmora {

// The typefaces that report layouts name.
inline const QString kMinchoFamily = QStringLiteral("ＭＳ 明朝");
inline const QString kProportionalMinchoFamily = QStringLiteral("ＭＳ Ｐ明朝");

// The smallest size a long running text (an address) shrinks to before it
// is cut with "…": about 6 points, still read on paper.
inline constexpr int kSmallestLegiblePixelSize = 8;

// Maps the layouts' typeface names onto the Mincho fonts installed here.
// The desktop program and the command-line tool call it once at start.
void installReportFonts();

// A layout font: its height in layout pixels.
QFont reportFont(int pixelSize, const QString &family = kMinchoFamily);

// The font as laying out and painting use it: pixel sized in layout units
// and unhinted, so that its measures do not depend on the device.
QFont layoutFont(const QFont &font);

// A font drawn narrower, its characters and their spacing alike: what a
// form does with a name too long for its box, rather than overprint or cut
// it. `ratio` is how much narrower the text comes out.
struct NarrowedFont
{
    QFont font;
    qreal ratio = 1;
};

// Narrows `font` so that a text `width` wide fits into `room`; a text that
// fits keeps the font. The narrowing goes by whole per cents, rounded down,
// so the text never comes out wider than the room.
NarrowedFont narrowedToFit(const QFont &font, qreal width, qreal room);
// `font` drawn narrower by `ratio` (whole per cents, as narrowedToFit gives).
NarrowedFont narrowedBy(const QFont &font, qreal ratio);

} // namespace pelmora
