#pragma once

#include "reports/engine/ReportItem.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

class QFontMetricsF;

namespace pelmora {

// A text in a box: horizontal and vertical alignment, side and top margins,
// optional wrapping and extra space after every character. A line too wide
// for the box is cut at the box, or drawn narrower to fit when the item is
// told so (a cell that shows a name or another value of a field).
//
// A font named with a leading "@" writes vertically (VerticalText.h): the
// layout turns a quarter, so the horizontal alignment and margins place the
// text along its column, from the top down, and the vertical ones place the
// columns across the box, the first at the right.
class TextItem : public ReportItem
{
public:
    TextItem();

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    QFont font() const { return m_font; }
    void setFont(const QFont &font)
    {
        m_font = font;
        fontChanged();
    }
    QColor color() const { return m_color; }
    void setColor(const QColor &color) { m_color = color; }

    // Qt::AlignLeft, AlignHCenter or AlignRight, with AlignTop, AlignVCenter
    // or AlignBottom.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    qreal hMargin() const { return m_hMargin; }
    qreal vMargin() const { return m_vMargin; }
    void setMargins(qreal hMargin, qreal vMargin);
    bool wordWrap() const { return m_wordWrap; }
    void setWordWrap(bool wrap) { m_wordWrap = wrap; }
    bool narrowToFit() const { return m_narrowToFit; }
    void setNarrowToFit(bool narrow) { m_narrowToFit = narrow; }
    // A wrapped text too long for its box is drawn a pixel smaller at a
    // time, down to `pixelSize`; what still does not fit ends its last
    // visible line with "…". 0 (the default) leaves the text as it is.
    int shrinkLimit() const { return m_shrinkLimit; }
    void setShrinkLimit(int pixelSize) { m_shrinkLimit = pixelSize; }

    // How much narrower the text must be drawn to fit its box's width (1
    // when it fits), and a narrowing to draw it with, whatever it needs:
    // items that show parts of one value are narrowed alike (narrowAlike).
    qreal fitRatio() const;
    void setNarrowing(qreal ratio) { m_narrowing = ratio; }

    // The height the text takes at the item's width and font.
    qreal neededHeight() const override;

    qreal charSpace() const { return m_charSpace; }
    void setCharSpace(qreal space)
    {
        m_charSpace = space;
        fontChanged();
    }

protected:
    // A line to place: its text, the left end and width of the space it may
    // take, and its baseline.
    struct LineSlot
    {
        QString text;
        qreal left;
        qreal width;
        qreal baseline;
    };

    void composeContent(PageContent &out, const QRectF &rect) const override;

    virtual QString displayText() const { return m_text; }
    // Whether the characters spread over the whole line (均等割付).
    virtual bool spreadsCharacters() const { return false; }
    virtual QFont effectiveFont() const;
    // A kind whose effectiveFont() depends on more settings calls this when
    // one of them changes.
    void fontChanged()
    {
        m_laidOutFont.reset();
        m_advances.clear();
    }
    virtual qreal leading() const { return 0; }
    // Returns how wide the composed line came out.
    virtual qreal composeLine(PageContent &out, const LineSlot &slot, const QFont &font) const;

    // A line's width for the item's font: the sum of its characters'
    // advances, each measured once. The Mincho fonts do not kern; a Latin
    // ligature (fi) only makes the sum a little wide, never too narrow.
    qreal textWidth(const QFontMetricsF &metrics, const QString &line) const;
    void addText(PageContent &out, QPointF baseline, const QString &text, const QFont &font) const;

private:
    QStringList layoutLines(const QString &text, qreal width, const QFontMetricsF &metrics) const;
    qreal blockHeight(qsizetype lines, const QFontMetricsF &metrics) const;
    // Shrinks `font` and breaks `lines` again at `width` until they fit
    // `room` high, as far as the shrink limit allows; then cuts the lines.
    void fitToBox(const QString &text, qreal width, qreal room, QFont &font, QStringList &lines) const;
    void composeVertical(PageContent &out, const QRectF &rect, const QString &text) const;
    const QFont &laidOutFont() const;
    qreal pieceWidth(const QFontMetricsF &metrics, QStringView piece) const;
    qreal blockTop(const QRectF &inner, qreal blockHeight) const;

    QString m_text;
    QFont m_font;
    QColor m_color = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    qreal m_hMargin = 0;
    qreal m_vMargin = 0;
    bool m_wordWrap = false;
    bool m_narrowToFit = false;
    int m_shrinkLimit = 0;
    qreal m_narrowing = 1;
    qreal m_charSpace = 0;

    // An item is laid out row after row with the same font; keeping it keeps
    // the font's engine and the measured characters.
    mutable std::optional<QFont> m_laidOutFont;
    // By the font's height and the character: a shrunk text measures in its own size.
    mutable QHash<quint64, qreal> m_advances;
};

// Narrows every item by the narrowing the widest of them needs, so that
// the lines of one text (an address on two lines) come out in one size.
void narrowAlike(std::initializer_list<TextItem *> items);

} // namespace pelmora
