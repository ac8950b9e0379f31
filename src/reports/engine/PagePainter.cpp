#include "reports/engine/PagePainter.h"

#include "reports/engine/PageContent.h"
#include "reports/engine/PageSetup.h"

#include <QPaintDevice>
#include <QPainter>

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

struct OpPainter
{
    QPainter &painter;

    void operator()(const LineOp &op) const
    {
        painter.setPen(linePen(op.width, op.color));
        painter.drawLine(op.line);
    }

    void operator()(const TextOp &op) const
    {
        const bool clipped = !op.clip.isNull();
        const bool turned = op.rotation != 0;
        if (clipped || turned)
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
        if (clipped || turned)
            painter.restore();
    }

    void operator()(const ImageOp &op) const
    {
        const bool clipped = !op.clip.isNull();
        if (clipped) {
            painter.save();
            painter.setClipRect(op.clip, Qt::IntersectClip);
        }
        painter.drawImage(op.target, op.image);
        if (clipped)
            painter.restore();
    }

    void operator()(const FrameOp &op) const
    {
        painter.setPen(linePen(op.width, op.color));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(op.rect, op.radius, op.radius);
    }
};

} // namespace

void paintPageContent(const PageContent &content, QPainter &painter)
{
    painter.save();
    if (const QPaintDevice *device = painter.device()) {
        painter.scale(device->logicalDpiX() / kLayoutDpi, device->logicalDpiY() / kLayoutDpi);
    }
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const OpPainter paintOp{painter};
    for (const PageOp &op : content.ops())
        std::visit(paintOp, op);
    painter.restore();
}

} // namespace pelmora
