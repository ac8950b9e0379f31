#pragma once

#include <QByteArray>
#include <QSize>

#include <optional>

namespace pelmora {

// What a PDF needs to know to carry a JPEG as it is (a DCT-compressed image
// stream): its size and colour components.
struct JpegHeader
{
    QSize size;
    int components = 0; // 1 grey, 3 colour
};

// The header of a JPEG that a PDF can take unchanged: a baseline, extended or
// progressive Huffman-coded picture of one or three components that ends with
// its end marker. Anything else (another format, CMYK, arithmetic coding, a
// picture turned by an Exif tag, cut-off bytes) gives nothing, and is to be
// decoded instead.
std::optional<JpegHeader> passableJpegHeader(const QByteArray &bytes);

} // namespace pelmora
