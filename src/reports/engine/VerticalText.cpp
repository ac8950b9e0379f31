/*
 * Lays out one column of vertical text. Each grapheme becomes a piece with an orientation from
 * orientationOf and a length along the column. If the lengths add up to more than the column, the
 * whole column is drawn in a smaller size. place then turns each piece into a TextOp at a running
 * top. piecesOf and lengthOf run again after the shrink because a sideways mark's length comes
 * from the font's measured width, not from its pixel size alone.
 */
#include "reports/engine/VerticalText.h"

#include "reports/engine/LineBreaker.h"
#include "reports/engine/PageContent.h"

#include <QFontMetricsF>

#include <cmath>
#include <string_view>

namespace pelmora::verticalText {

namespace {

// orientationOf tests these only after the upper-right marks and small kana; any printable ASCII
// character other than the blank is turned like them.
constexpr std::u32string_view SidewaysMarks = U"ー―‐－−～〜…‥（）「」『』【】〔〕［］｛｝〈〉《》＝→←";
constexpr std::u32string_view UpperRightMarks = U"、。，．";
constexpr std::u32string_view SmallKana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";

bool isOneOf(char32_t c, std::u32string_view set)
{
    return set.find(c) != std::u32string_view::npos;
}

// A character of a column: how it stands and how much of the column it takes.
struct Piece
{
    QString text;
    Orientation orientation;
    qreal length;
};

// Lengths are measured with the font the characters will be drawn in, so the pieces must be built
// again whenever the pixel size changes.
QList<Piece> piecesOf(const QStringList &characters, const QFont &font)
{
    const QFontMetricsF metrics(font);
    const qreal em = font.pixelSize();
    QList<Piece> pieces;
    pieces.reserve(characters.size());
    for (const QString &character : characters) {
        const Orientation orientation = orientationOf(character.toUcs4().value(0));
        // A turned mark takes its width; an upright character a square, a
        // half-width blank half of one.
        const qreal length = orientation == Orientation::Sideways ? metrics.horizontalAdvance(character)
                             : character == QLatin1String(" ")   ? em / 2
                                                                 : em;
        pieces.append({character, orientation, length});
    }
    return pieces;
}

qreal lengthOf(const QList<Piece> &pieces)
{
    qreal total = 0;
    for (const Piece &piece : pieces)
        total += piece.length;
    return total;
}

// Adds a character whose square starts at `top`.
void place(PageContent &out, const Piece &piece, const QFont &font, const QColor &color, qreal centreX, qreal top)
{
    const QFontMetricsF metrics(font);
    const qreal em = font.pixelSize();
    TextOp op{QPointF(), piece.text, font, color, QRectF()};
    switch (piece.orientation) {
    case Orientation::Sideways: {
        // Turned a quarter to the right about its baseline's left end: the
        // ink's middle comes onto the column's middle.
        const QRectF ink = metrics.tightBoundingRect(piece.text);
        op.baseline = QPointF(centreX + ink.center().y(), top);
        op.rotation = 90;
        break;
    }
    case Orientation::UpperRight: {
        const QRectF ink = metrics.tightBoundingRect(piece.text);
        // Puts the ink's right edge 0.4 em right of the column's middle and its top 0.1 em below
        // the square's top, whatever the glyph's own bearings.
        op.baseline = QPointF(centreX + em * 0.4 - ink.right(), top + em * 0.1 - ink.top());
        break;
    }
    default: {
        // The square of an upright character spans its ascent and descent.
        const qreal baseline = top + em * metrics.ascent() / (metrics.ascent() + metrics.descent());
        op.baseline = QPointF(centreX - metrics.horizontalAdvance(piece.text) / 2, baseline);
        if (piece.orientation == Orientation::SmallKana)
            op.baseline += QPointF(em * 0.1, -em * 0.1);
        break;
    }
    }
    out.add(op);
}

} // namespace

bool isVertical(const QFont &font)
{
    return font.family().startsWith(u'@');
}

QFont uprightFont(const QFont &font)
{
    QFont upright = font;
    if (isVertical(font))
        upright.setFamily(font.family().mid(1));
    return upright;
}

Orientation orientationOf(char32_t c)
{
    if (isOneOf(c, UpperRightMarks))
        return Orientation::UpperRight;
    if (isOneOf(c, SmallKana))
        return Orientation::SmallKana;
    if (isOneOf(c, SidewaysMarks) || (c > 0x20 && c < 0x7F))
        return Orientation::Sideways;
    return Orientation::Upright;
}

void composeColumn(PageContent &out, const QString &text, const QFont &font, const QColor &color, const Column &column)
{
    // Spread text loses its outer blanks so that the spread reaches the column's ends; an empty or
    // all-blank text draws nothing.
    const QStringList characters = splitGraphemes(column.spread ? text.trimmed() : text);
    if (characters.isEmpty())
        return;
    QFont drawn = font;
    QList<Piece> pieces = piecesOf(characters, drawn);
    qreal total = lengthOf(pieces);
    // A height of 0 or less counts as unbounded. Example: an em of 20, a total of 300 and a height
    // of 240 give floor(20 × 240 / 300) = 16 pixels, held at 1 or more.
    if (total > column.height && column.height > 0) {
        drawn.setPixelSize(qMax(1, int(std::floor(drawn.pixelSize() * column.height / total))));
        pieces = piecesOf(characters, drawn);
        total = lengthOf(pieces);
    }

    qreal y = column.top;
    qreal gap = 0;
    // With spread, the height left over is shared between the gaps: a height of 100, a total of 70
    // and 4 pieces give a gap of 10. A single spread piece has no gap to share and is centred.
    if (column.spread && pieces.size() > 1)
        gap = (column.height - total) / (pieces.size() - 1);
    else if (column.spread || (column.alignment & Qt::AlignVCenter))
        y += (column.height - total) / 2;
    else if (column.alignment & Qt::AlignBottom)
        y += column.height - total;
    for (const Piece &piece : pieces) {
        place(out, piece, drawn, color, column.centreX, y);
        y += piece.length + gap;
    }
}

} // namespace pelmora::verticalText
