/*
 * Paints the status message word-wrapped inside a side margin and keeps the bar's minimum height
 * at the lines that message takes. A message change or a resize recomputes the lines, sets the
 * height and repaints.
 */
#include "widgets/WrappingStatusBar.h"

#include <QPainter>
#include <QStyleOption>

namespace pelmora {

namespace {
constexpr int Margin = 4;
constexpr int TextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
} // namespace

WrappingStatusBar::WrappingStatusBar(QWidget *parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    connect(this, &QStatusBar::messageChanged, this, [this] { fitHeight(); });
}

QRect WrappingStatusBar::messageRect() const
{
    return rect().adjusted(Margin, 0, -Margin, 0);
}

int WrappingStatusBar::messageLines() const
{
    const QString text = currentMessage();
    if (text.isEmpty())
        return 0;
    // The very tall rectangle only bounds the measure, so height never limits it; the width is at
    // least 1 so a bar narrower than its margins still measures.
    const QRect needed = fontMetrics().boundingRect(QRect(0, 0, qMax(1, messageRect().width()), 100000), TextFlags, text);
    // Rounds the measured height to whole lines: with a line spacing of 16, a height of 40 gives
    // (40 + 8) / 16 = 3.
    return qMax(1, (needed.height() + fontMetrics().lineSpacing() / 2) / fontMetrics().lineSpacing());
}

void WrappingStatusBar::fitHeight()
{
    // An empty message still keeps one line of room, so the bar does not collapse.
    const int lines = qMax(1, messageLines());
    const int height = lines * fontMetrics().lineSpacing() + 2 * Margin;
    if (minimumHeight() != height)
        setMinimumHeight(height);
    update();
}

void WrappingStatusBar::resizeEvent(QResizeEvent *event)
{
    QStatusBar::resizeEvent(event);
    fitHeight();
}

void WrappingStatusBar::paintEvent(QPaintEvent *)
{
    // The bar's own painting writes the message on one line, cut; this one
    // wraps it.
    QPainter p(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &option, &p, this);
    p.setPen(palette().windowText().color());
    p.drawText(messageRect(), TextFlags, currentMessage());
}

} // namespace pelmora
