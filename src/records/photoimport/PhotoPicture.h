#pragma once

#include <QByteArray>
#include <QString>

namespace pelmora {

// A picture file made ready to store: the photo as the register keeps it
// (records/PhotoFit's storedPhoto), or why it could not be read.
struct PreparedPhoto
{
    QByteArray photo;
    QString fault;
};

// Pictures with more pixels than this are refused before they are decoded.
inline constexpr qint64 MaxPicturePixels = 50'000'000;

// Reads a JPEG or PNG from memory, turned as its EXIF orientation says.
// A large JPEG is decoded at 1/2, 1/4 or 1/8 of its size by the decoder
// itself (QImageReader::setScaledSize), never smaller than the stored
// photo needs, so a camera's 3000 × 4000 picture is never decoded whole. Safe to call from
// several threads at once.
PreparedPhoto preparePhoto(const QByteArray &bytes);

} // namespace pelmora
