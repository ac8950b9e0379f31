#include "records/photoimport/PhotoPicture.h"
#include "records/photoimport/PhotoImportTexts.h"

#include "common/Error.h"
#include "records/PhotoFit.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace pelmora {

using namespace photoImportTexts;

PreparedPhoto preparePhoto(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png")
        return {{}, QString::fromUtf8(ReasonNotPicture)};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {{}, QString::fromUtf8(ReasonNotPicture)};
    if (qint64(size.width()) * size.height() > MaxPicturePixels)
        return {{}, QString(ReasonTooManyPixels)
                        .arg(QString::number(size.width()), QString::number(size.height()),
                             QString::number(MaxPicturePixels / 10000))};
    reader.setAutoTransform(true);
    // Asked for the stored size (truncated from the picture's own size, as
    // the workbench's attach does), the JPEG decoder picks the largest of
    // 1/2, 1/4, 1/8 that still gives at least that size and scales while
    // decoding, so a large photo is never decoded whole. The size is the
    // file's own way round; the turn comes after.
    const int longest = qMax(size.width(), size.height());
    if (longest > StoredPhotoLongest)
        reader.setScaledSize(QSize(qMax(1, int(qint64(size.width()) * StoredPhotoLongest / longest)),
                                   qMax(1, int(qint64(size.height()) * StoredPhotoLongest / longest))));
    const QImage image = reader.read();
    if (image.isNull())
        return {{}, QString::fromUtf8(ReasonNotDecoded)};
    try {
        return {storedPhoto(image), {}};
    } catch (const Error &) {
        return {{}, QString::fromUtf8(ReasonNotStored)};
    }
}

} // namespace pelmora
