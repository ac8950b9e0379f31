/*
 * Composes a text item's lines on a page. Lines are measured by summing per-character advances
 * kept in a cache keyed by font height; the same measure drives line breaking, shrinking and
 * narrowing, so a broken line fits when drawn. Composing breaks the text, may shrink the font and
 * cut with "…" to fit the height, narrows a line to fit its width, aligns the block and adds one
 * TextOp per line; a vertical font goes through composeVertical instead. The laid-out font and the
 * advance cache stay until fontChanged() clears them, so each setting that feeds effectiveFont()
 * must call it.
 */
#include "reports/engine/TextItem.h"

#include "reports/engine/LineBreaker.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/VerticalText.h"

#include <QFontMetricsF>
#include <QtMath>

namespace pelmora {

// Defaults to a 13-pixel font of the default Mincho family.
TextItem::TextItem() : m_font(reportFont(13)) {}

void TextItem::setMargins(qreal hMargin, qreal vMargin)
{
    m_hMargin = hMargin;
    m_vMargin = vMargin;
}

QFont TextItem::effectiveFont() const
{
    QFont font = layoutFont(m_font);
    // A set character spacing replaces any letter spacing the font carries.
    if (m_charSpace != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_charSpace);
    return font;
}

qreal TextItem::fitRatio() const
{
    const QString text = displayText();
    if (text.isEmpty() || verticalText::isVertical(m_font))
        return 1;
    const QFont &font = laidOutFont();
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // Only hard line breaks split the text here; the widest of those lines decides.
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, textWidth(metrics, line));
    return narrowedToFit(font, widest, geometry().width() - 2 * m_hMargin).ratio;
}

void narrowAlike(std::initializer_list<TextItem *> items)
{
    qreal ratio = 1;
    for (TextItem *item : items) {
        item->setNarrowing(1);
        // The smallest ratio wins: items needing 0.9 and 0.83 are both drawn at 0.83.
        ratio = qMin(ratio, item->fitRatio());
    }
    for (TextItem *item : items)
        item->setNarrowing(ratio);
}

qreal TextItem::textWidth(const QFontMetricsF &metrics, const QString &line) const
{
    // Measured as the line breaker measures, so a line it made fits.
    return pieceWidth(metrics, line);
}

const QFont &TextItem::laidOutFont() const
{
    // Built once and kept until fontChanged() resets it.
    if (!m_laidOutFont)
        m_laidOutFont = effectiveFont();
    return *m_laidOutFont;
}

qreal TextItem::pieceWidth(const QFontMetricsF &metrics, QStringView piece) const
{
    qreal width = 0;
    // Font height in 64ths of a pixel in the upper 32 bits, code point in the lower: a height of
    // 15 gives 960 << 32, so a shrunk size never reuses another size's advances.
    const quint64 size = quint64(qRound(metrics.height() * 64)) << 32;
    for (const char32_t c : piece.toUcs4()) {
        auto known = m_advances.constFind(size | c);
        if (known == m_advances.constEnd())
            known = m_advances.insert(size | c, metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
        width += *known;
    }
    // The spacing after the last character is no part of the line's ink.
    return piece.isEmpty() ? 0 : width - m_charSpace;
}

void TextItem::composeContent(PageContent &out, const QRectF &rect) const
{
    const QString text = displayText();
    if (text.isEmpty())
        return;
    if (verticalText::isVertical(m_font)) {
        composeVertical(out, rect, text);
        return;
    }
    QFont font = laidOutFont();
    // The inner box is the one the lines are broken and aligned in.
    const QRectF inner = rect.adjusted(m_hMargin, m_vMargin, -m_hMargin, -m_vMargin);
    QStringList lines = layoutLines(text, inner.width(), QFontMetricsF(font));
    qreal room = inner.height();
    // Shrinking only applies to wrapped text with a shrink limit set.
    if (m_shrinkLimit > 0 && m_wordWrap) {
        // The block may run into the margin on its far side, never over the
        // rule: a centred one into both.
        room = (m_alignment & Qt::AlignVCenter) ? rect.height() : rect.height() - m_vMargin;
        fitToBox(text, inner.width(), room, font, lines);
    }
    const QFontMetricsF metrics(font);

    const qreal lineHeight = metrics.height();
    const qreal height = blockHeight(lines.size(), metrics);
    const qreal top = blockTop(inner, height);
    // Half a pixel of tolerance keeps rounding from counting as overflow.
    bool overflows = height > room + 0.5;

    // Recorded so that clipping touches only the texts this item adds.
    const size_t first = out.ops().size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // With a line height of 17, no leading, ascent 13 and top 10, the second line's baseline
        // is 10 + 17 + 13 = 40.
        const qreal baseline = top + i * (lineHeight + leading()) + metrics.ascent();
        const qreal width = composeLine(out, {lines.at(i), inner.left(), inner.width(), baseline}, font);
        overflows = overflows || width > inner.width() + 0.5;
    }
    // Text that does not fit stays inside its box rather than running into
    // the neighbouring cells.
    if (overflows)
        out.clipTextsFrom(first, rect);
}

void TextItem::composeVertical(PageContent &out, const QRectF &rect, const QString &text) const
{
    // Margins swap roles: the side margin pads the column's ends, the vertical one the sides.
    const QRectF inner = rect.adjusted(m_vMargin, m_hMargin, -m_vMargin, -m_hMargin);
    QFont font = verticalText::uprightFont(laidOutFont());
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0); // characters stand a square apart
    // The em is the pixel size, which layoutFont() sets when the font was sized in points.
    const qreal em = font.pixelSize();
    const QStringList columns = text.split(u'\n');
    const qreal pitch = em + leading();
    // Three columns with an em of 16 and leading 2 make a block 3 · 18 − 2 = 52 wide.
    const qreal blockWidth = columns.size() * pitch - leading();
    // Top alignment places the first column at the right edge.
    qreal right = inner.right();
    if (m_alignment & Qt::AlignBottom)
        right = inner.left() + blockWidth;
    else if (m_alignment & Qt::AlignVCenter)
        right = inner.center().x() + blockWidth / 2;
    // Horizontal alignment turns into placement along each column.
    Qt::Alignment along = Qt::AlignTop;
    if (m_alignment & Qt::AlignRight)
        along = Qt::AlignBottom;
    else if (m_alignment & Qt::AlignHCenter)
        along = Qt::AlignVCenter;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        verticalText::composeColumn(out, columns.at(i), font, m_color,
                                    {right - em / 2 - i * pitch, inner.top(), inner.height(), along, spreadsCharacters()});
    }
}

qreal TextItem::blockHeight(qsizetype lines, const QFontMetricsF &metrics) const
{
    // Leading goes only between lines, not after the last.
    return lines * metrics.height() + (lines - 1) * leading();
}

qreal TextItem::neededHeight() const
{
    const QString text = displayText();
    // A vertical or empty text needs the item's own height.
    if (text.isEmpty() || verticalText::isVertical(m_font))
        return geometry().height();
    const QFontMetricsF metrics(laidOutFont());
    const QStringList lines = layoutLines(text, geometry().width() - 2 * m_hMargin, metrics);
    // Both vertical margins add to the text's block.
    return blockHeight(lines.size(), metrics) + 2 * m_vMargin;
}

void TextItem::fitToBox(const QString &text, qreal width, qreal room, QFont &font, QStringList &lines) const
{
    const auto fits = [&](const QStringList &broken, const QFont &f) {
        return blockHeight(broken.size(), QFontMetricsF(f)) <= room + 0.5;
    };
    // The test runs before each shrink; a 13-pixel font with limit 8 tries 12, 11 and down to 8,
    // breaking the lines again at each size.
    for (int size = font.pixelSize() - 1; !fits(lines, font) && size >= m_shrinkLimit; --size) {
        font.setPixelSize(size);
        lines = layoutLines(text, width, QFontMetricsF(font));
    }
    if (fits(lines, font))
        return;
    // Still too long at the smallest legible size: the lines that fit, the
    // last of them ending in "…" so that the reader sees the text goes on.
    const QFontMetricsF metrics(font);
    const qsizetype shown = qMax<qsizetype>(1, qFloor((room + leading()) / (metrics.height() + leading())));
    lines = lines.mid(0, shown);
    const QString ellipsis(QChar(0x2026));
    QString last = lines.last();
    // Characters go from the end until the line and its ellipsis fit; the line may end up as the
    // ellipsis alone.
    while (!last.isEmpty() && pieceWidth(metrics, last + ellipsis) > width)
        last.chop(1);
    lines.last() = last + ellipsis;
}

QStringList TextItem::layoutLines(const QString &text, qreal width, const QFontMetricsF &metrics) const
{
    // Without wrapping only the text's own line breaks split it.
    if (!m_wordWrap)
        return text.split(u'\n');
    // The breaker measures with pieceWidth, the same sum used to place the lines.
    return LineBreaker::breakLines(text, width, [&](QStringView line) { return pieceWidth(metrics, line); });
}

qreal TextItem::blockTop(const QRectF &inner, qreal blockHeight) const
{
    if (m_alignment & Qt::AlignBottom)
        return inner.bottom() - blockHeight;
    if (m_alignment & Qt::AlignVCenter)
        return inner.top() + (inner.height() - blockHeight) / 2;
    return inner.top();
}

qreal TextItem::composeLine(PageContent &out, const LineSlot &slot, const QFont &font) const
{
    const qreal natural = textWidth(QFontMetricsF(font), slot.text);
    qreal width = natural;
    std::optional<NarrowedFont> narrowed;
    // A narrowing set by narrowAlike goes first; narrowToFit then overrides it only when the line
    // is still too wide, narrowing from the natural width.
    if (m_narrowing < 1) {
        narrowed = narrowedBy(font, m_narrowing);
        width = natural * narrowed->ratio;
    }
    if (m_narrowToFit && width > slot.width) {
        narrowed = narrowedToFit(font, natural, slot.width);
        width = natural * narrowed->ratio;
    }
    qreal x = slot.left;
    // The drawn width, narrowed or not, places right and centred lines so they meet the slot's
    // edges.
    if (m_alignment & Qt::AlignRight)
        x = slot.left + slot.width - width;
    else if (m_alignment & Qt::AlignHCenter)
        x = slot.left + (slot.width - width) / 2;
    // An empty line adds no op but still counts a width of 0.
    if (!slot.text.isEmpty())
        addText(out, QPointF(x, slot.baseline), slot.text, narrowed ? narrowed->font : font);
    return width;
}

void TextItem::addText(PageContent &out, QPointF baseline, const QString &text, const QFont &font) const
{
    out.add(TextOp{baseline, text, font, m_color, QRectF()});
}

} // namespace pelmora
