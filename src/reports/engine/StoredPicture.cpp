/*
 * Decodes the stored bytes by Qt's format detection, then brings the image to the stored size by
 * nearest pixel when that differs.
 */
#include "reports/engine/StoredPicture.h"

namespace pelmora {

QImage StoredPicture::decoded() const
{
    QImage image;
    if (bytes.isEmpty() || !image.loadFromData(bytes))
        return {};
    if (!size.isValid() || image.size() == size)
        return image;
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace pelmora
