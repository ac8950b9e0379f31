/*
 * Draws the icons at run time: tile paints a rounded, outlined square with one bold centred
 * character, and programIcon and glyphIcon add it at several pixel sizes to one QIcon, so each use
 * gets a near size.
 */
#include "app/windows/AppIcons.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace pelmora {

namespace {

QPixmap tile(int size, const QColor &colour, const QString &glyph, const QColor &ink, qreal glyphScale)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Inset by half a pixel so the one-pixel outline lands on whole pixels and is not cut at the
    // edges.
    const QRectF box(0.5, 0.5, size - 1.0, size - 1.0);
    QPainterPath path;
    path.addRoundedRect(box, size * 0.18, size * 0.18);
    p.fillPath(path, colour);
    p.setPen(QPen(colour.darker(140), 1.0));
    p.drawPath(path);
    QFont font(QStringLiteral("BIZ UDPGothic"));
    font.setBold(true);
    font.setPixelSize(int(size * glyphScale));
    p.setFont(font);
    p.setPen(ink);
    p.drawText(box, Qt::AlignCenter, glyph);
    return pixmap;
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addPixmap(tile(size, QColor(0x1f, 0x4e, 0x9a), QStringLiteral("P"), QColor(0xff, 0xe0, 0x4a), 0.72));
    return icon;
}

QIcon glyphIcon(const QString &glyph, const QColor &colour)
{
    QIcon icon;
    for (int size : {16, 24, 32})
        icon.addPixmap(tile(size, colour, glyph, Qt::white, 0.66));
    return icon;
}

} // namespace pelmora
