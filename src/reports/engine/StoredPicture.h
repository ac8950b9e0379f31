#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace pelmora {

// A picture kept as its stored bytes until a device needs its pixels. A PDF
// file takes a JPEG as it is; a preview or a printer gets it decoded and
// brought to `size` (when given) by dropping or repeating pixels, never blending them.
struct StoredPicture
{
    QByteArray bytes;
    QSize size;

    bool isEmpty() const { return bytes.isEmpty(); }
    // Null for bytes that are no picture.
    QImage decoded() const;
};

} // namespace pelmora
