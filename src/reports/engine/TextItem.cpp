#include "reports/engine/TextItem.h"

#include "reports/engine/LineBreaker.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/ReportFonts.h"
#include "reports/engine/VerticalText.h"

#include <QFontMetricsF>

namespace pelmora {

TextItem::TextItem() : m_font(reportFont(13)) {}

void TextItem::setMargins(qreal hMargin, qreal vMargin)
{
    m_hMargin = hMargin;
    m_vMargin = vMargin;
}

QFont TextItem::effectiveFont() const
{
    QFont font = layoutFont(m_font);
    if (m_charSpace != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, m_charSpace);
    return font;
}

qreal TextItem::textWidth(const QFontMetricsF &metrics, const QString &line) const
{
    // Measured as the line breaker measures, so a line it made fits.
    return pieceWidth(metrics, line);
}

const QFont &TextItem::laidOutFont() const
{
    if (!m_laidOutFont)
        m_laidOutFont = effectiveFont();
    return *m_laidOutFont;
}

qreal TextItem::pieceWidth(const QFontMetricsF &metrics, QStringView piece) const
{
    qreal width = 0;
    for (const char32_t c : piece.toUcs4()) {
        auto known = m_advances.constFind(c);
        if (known == m_advances.constEnd())
            known = m_advances.insert(c, metrics.horizontalAdvance(QString::fromUcs4(&c, 1)));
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
    const QFont &font = laidOutFont();
    const QFontMetricsF metrics(font);
    const QRectF inner = rect.adjusted(m_hMargin, m_vMargin, -m_hMargin, -m_vMargin);
    const QStringList lines = layoutLines(text, inner.width(), metrics);

    const qreal lineHeight = metrics.height();
    const qreal blockHeight = lines.size() * lineHeight + (lines.size() - 1) * leading();
    const qreal top = blockTop(inner, blockHeight);
    bool overflows = blockHeight > inner.height() + 0.5;

    const size_t first = out.ops().size();
    for (qsizetype i = 0; i < lines.size(); ++i) {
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
    const QRectF inner = rect.adjusted(m_vMargin, m_hMargin, -m_vMargin, -m_hMargin);
    QFont font = verticalText::uprightFont(laidOutFont());
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0); // characters stand a square apart
    const qreal em = font.pixelSize();
    const QStringList columns = text.split(u'\n');
    const qreal pitch = em + leading();
    const qreal blockWidth = columns.size() * pitch - leading();
    qreal right = inner.right();
    if (m_alignment & Qt::AlignBottom)
        right = inner.left() + blockWidth;
    else if (m_alignment & Qt::AlignVCenter)
        right = inner.center().x() + blockWidth / 2;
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

QStringList TextItem::layoutLines(const QString &text, qreal width, const QFontMetricsF &metrics) const
{
    if (!m_wordWrap)
        return text.split(u'\n');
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
    qreal width = textWidth(QFontMetricsF(font), slot.text);
    std::optional<NarrowedFont> narrowed;
    if (m_narrowToFit && width > slot.width) {
        narrowed = narrowedToFit(font, width, slot.width);
        width *= narrowed->ratio;
    }
    qreal x = slot.left;
    if (m_alignment & Qt::AlignRight)
        x = slot.left + slot.width - width;
    else if (m_alignment & Qt::AlignHCenter)
        x = slot.left + (slot.width - width) / 2;
    if (!slot.text.isEmpty())
        addText(out, QPointF(x, slot.baseline), slot.text, narrowed ? narrowed->font : font);
    return width;
}

void TextItem::addText(PageContent &out, QPointF baseline, const QString &text, const QFont &font) const
{
    out.add(TextOp{baseline, text, font, m_color, QRectF()});
}

} // namespace pelmora
