#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

class QPainter;
class QRectF;

namespace pelmora {

// JPEG pictures carried into a PDF file as they are stored. Qt's PDF writer
// decodes every picture it is given and encodes it again, which costs most
// of a photo page's time and some of its sharpness. Instead the painter
// draws a small placeholder of ours in the picture's place, and embed() puts
// each JPEG's own bytes (a DCT image) where its placeholder's image object
// stands in the written file: drawn in the same box, at full resolution.
class JpegPassThrough
{
public:
    // Draws `jpeg` stretched to `target` through a placeholder; false (and
    // nothing drawn) for bytes a PDF cannot carry as they are, which the
    // caller decodes instead.
    bool draw(QPainter &painter, const QRectF &target, const QByteArray &jpeg);

    int count() const { return int(m_jpegs.size()); }

    // The file Qt's writer made with every placeholder drawn so far replaced
    // by its JPEG; the file unchanged when none was drawn. Throws
    // pelmora::Error when the file is not as Qt writes it or a placeholder
    // is missing from it.
    QByteArray embed(const QByteArray &pdf) const;

private:
    QList<QByteArray> m_jpegs;
};

} // namespace pelmora
