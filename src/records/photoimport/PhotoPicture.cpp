#include "records/photoimport/PhotoPicture.h"
#include "records/photoimport/PhotoImportTexts.h"

#include "common/Error.h"
#include "records/PhotoFit.h"

#include <QBuffer>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>

namespace pelmora {

using namespace photoImportTexts;

namespace {

// The largest of 1, 2, 4, 8 that still leaves the longer side at least as
// long as the stored photo's.
int decodingDivisor(const QSize &size)
{
    const int longest = qMax(size.width(), size.height());
    int divisor = 1;
    while (divisor < 8 && longest / (divisor * 2) >= StoredPhotoLongest)
        divisor *= 2;
    return divisor;
}

} // namespace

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
    // The size asked for is the decoder's own 1/n, so libjpeg scales while
    // decoding and nothing else resamples in between.
    const int divisor = format == "jpeg" ? decodingDivisor(size) : 1;
    if (divisor > 1)
        reader.setScaledSize(QSize(size.width() / divisor, size.height() / divisor));
    QImage image = reader.read();
    if (image.isNull())
        return {{}, QString::fromUtf8(ReasonNotDecoded)};
    // The stored size follows from the picture's own size, truncated as the
    // workbench's attach does, not from the rounded size of the reduced decoding.
    QSize whole = size;
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        whole.transpose();
    const int longest = qMax(whole.width(), whole.height());
    if (longest > StoredPhotoLongest) {
        const QSize target(qMax(1, int(qint64(whole.width()) * StoredPhotoLongest / longest)),
                           qMax(1, int(qint64(whole.height()) * StoredPhotoLongest / longest)));
        if (image.size() != target)
            image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    try {
        return {storedPhoto(image), {}};
    } catch (const Error &) {
        return {{}, QString::fromUtf8(ReasonNotStored)};
    }
}

} // namespace pelmora
