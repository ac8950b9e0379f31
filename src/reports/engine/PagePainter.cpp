/*
 * Replays a page's recorded ops on a painter, scaled from 96-dpi layout units to the device's
 * logical dpi. paintPageContent visits the ops in order with one OpPainter, which remembers the
 * last rule pen, text colour and font so the painter is set only when they change. Texts with a
 * clip or a rotation, and clipped pictures, wrap their drawing in save() and restore(), so what
 * the cache remembers still holds afterwards. A stored picture goes to the JPEG pass-through when
 * one is given; otherwise it is decoded.
 */
#include "reports/engine/PagePainter.h"

#include "reports/engine/JpegPassThrough.h"
#include "reports/engine/PageContent.h"
#include "reports/engine/PageSetup.h"

#include <QPaintDevice>
#include <QPainter>

#include <optional>
#include <utility>

namespace pelmora {

namespace {

QPen linePen(qreal width, const QColor &color)
{
    // Square caps reach half a line past each end, so rules meet at corners.
    QPen pen(color, width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Pages hold thousands of texts and rules in a handful of fonts and widths:
// the painter is told only when they change.
struct OpPainter
{
    QPainter &painter;
    JpegPassThrough *passThrough = nullptr;
    std::optional<std::pair<qreal, QColor>> rulePen;
    std::optional<QFont> textFont;
    std::optional<QColor> textColor;

    void useRulePen(qreal width, const QColor &color)
    {
        if (rulePen && rulePen->first == width && rulePen->second == color)
            return;
        painter.setPen(linePen(width, color));
        rulePen.emplace(width, color);
        // Rules and texts share the painter's one pen, so setting either clears the other's
        // record; without this, a text after a rule of the same colour would keep the
        // square-capped rule pen.
        textColor.reset();
    }

    void useTextPen(const QColor &color)
    {
        if (textColor == color)
            return;
        painter.setPen(color);
        textColor = color;
        rulePen.reset();
    }

    void useFont(const QFont &font)
    {
        if (textFont && *textFont == font)
            return;
        painter.setFont(font);
        textFont = font;
    }

    void operator()(const LineOp &op)
    {
        useRulePen(op.width, op.color);
        painter.drawLine(op.line);
    }

    void operator()(const TextOp &op)
    {
        const bool clipped = !op.clip.isNull();
        const bool turned = op.rotation != 0;
        // Plain texts go through the cache; clipped or turned texts set their font and pen inside
        // save() and restore() and leave the cache untouched.
        if (!clipped && !turned) {
            useFont(op.font);
            useTextPen(op.color);
            painter.drawText(op.baseline, op.text);
            return;
        }
        // restore() brings back the pen and font the cache knows.
        painter.save();
        if (clipped)
            painter.setClipRect(op.clip, Qt::IntersectClip);
        painter.setFont(op.font);
        painter.setPen(op.color);
        if (turned) {
            painter.translate(op.baseline);
            painter.rotate(op.rotation);
            painter.drawText(QPointF(0, 0), op.text);
        } else {
            painter.drawText(op.baseline, op.text);
        }
        painter.restore();
    }

    void drawPicture(const ImageOp &op)
    {
        if (op.stored.isEmpty()) {
            painter.drawImage(op.target, op.image);
            return;
        }
        // If the pass-through declines the picture (draw() returns false), it is decoded instead;
        // a picture that fails to decode draws nothing.
        if (passThrough && passThrough->draw(painter, op.target, op.stored.bytes))
            return;
        const QImage decoded = op.stored.decoded();
        if (!decoded.isNull())
            painter.drawImage(op.target, decoded);
    }

    void operator()(const ImageOp &op)
    {
        const bool clipped = !op.clip.isNull();
        if (clipped) {
            painter.save();
            painter.setClipRect(op.clip, Qt::IntersectClip);
        }
        drawPicture(op);
        if (clipped)
            painter.restore();
    }

    void operator()(const FrameOp &op)
    {
        useRulePen(op.width, op.color);
        // Frames are outlines only: the brush is cleared so that no brush left on the painter
        // fills them.
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(op.rect, op.radius, op.radius);
    }
};

} // namespace

void paintPageContent(const PageContent &content, QPainter &painter, JpegPassThrough *passThrough)
{
    // The caller's transform and render hints come back at the end, so several pages can be
    // painted with one painter.
    painter.save();
    if (const QPaintDevice *device = painter.device()) {
        // On a 300-dpi printer the scale is 300 / 96 = 3.125, so the 794-unit A4 width spans about
        // 2481 device pixels.
        painter.scale(device->logicalDpiX() / kLayoutDpi, device->logicalDpiY() / kLayoutDpi);
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    OpPainter paintOp{painter, passThrough};
    for (const PageOp &op : content.ops())
        std::visit(paintOp, op);
    painter.restore();
}

} // namespace pelmora
