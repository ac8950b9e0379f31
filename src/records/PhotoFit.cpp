/*
 * Reads and writes a pupil's photo through a TableRows over the single PHOTO field of student_mst,
 * and shapes pictures for storing and showing. reducedPhoto caps the longer side at
 * StoredPhotoLongest. Both photoFromFile and storedPhoto go through it, so a picture loaded from a
 * file is already reduced and storing it leaves its size unchanged. storedPhoto flattens the
 * picture onto white and encodes it as JPEG. Loading or encoding failures throw Error with the
 * photoTexts messages.
 */
#include "records/PhotoFit.h"
#include "data/datasets/TableRows.h"
#include "data/schema/DataTables.h"

#include "common/Error.h"
#include "records/PhotoTexts.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QTransform>

namespace pelmora {

QRect Image_Sizeadjust(const QSize &picture, const QSize &client, const QRect &current)
{
    // A zero or negative side would make the scale a division by zero, so the control keeps its
    // geometry.
    if (picture.height() <= 0 || picture.width() <= 0)
        return current;
    // s = min(cw / pw, ch / ph), kept as a fraction so that truncation is exact.
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 cw = client.width(), ch = client.height();
    // Compares cw/pw with ch/ph by cross-multiplying in 64 bits, with no division. Example: 800 ×
    // 600 in 200 × 200 gives 120000 against 160000, which is not greater, so the scale is 200/800.
    // The result is 200 × 150 at left 0, top (200 − 150) / 2 = 25.
    const bool byHeight = cw * ph > ch * pw;   // sx > sy
    const qint64 num = byHeight ? ch : cw;
    const qint64 den = byHeight ? ph : pw;
    // An equal fraction means the picture fits exactly, so a picture is never enlarged.
    if (num >= den)
        return current;   // s >= 1: the picture fits
    const int width = int(pw * num / den);
    const int height = int(ph * num / den);
    const int top = int((ch - height) / 2);
    const int left = int((cw - width) / 2);
    return QRect(left, top, width, height);
}

namespace {

TableRows photoRows(DataSession &session)
{
    // The row set holds only PHOTO, so reading a photo carries no other fields and record reads
    // need not carry the photo.
    return TableRows(session, dataTable(QStringLiteral("student_mst")), {QStringLiteral("PHOTO")});
}

} // namespace

QByteArray readPupilPhoto(DataSession &session, const QVariant &studentId)
{
    // A null id returns empty without querying.
    if (studentId.isNull())
        return {};
    const TableRows rows = photoRows(session);
    const auto row = rows.selectByKey({{QStringLiteral("STUDENT_ID"), studentId}});
    // A missing row gives an empty array, and so does a null PHOTO, since a null QVariant converts
    // to an empty QByteArray.
    return row ? row->value(rows.fieldIndex(QStringLiteral("PHOTO"))).toByteArray() : QByteArray();
}

void writePupilPhoto(DataSession &session, const QVariant &studentId, const QByteArray &photo)
{
    // An empty photo is written as a null value, which is what the PHOTO IS NULL test in the
    // import plan counts as having no photo.
    photoRows(session).update({{QStringLiteral("STUDENT_ID"), studentId}},
                              {{QStringLiteral("PHOTO"), photo.isEmpty() ? QVariant() : QVariant(photo)}});
}

QImage reducedPhoto(const QImage &image)
{
    const int longest = qMax(image.width(), image.height());
    if (longest <= StoredPhotoLongest)
        return image;
    // Both sides are scaled by StoredPhotoLongest/longest in 64 bits and truncated, with at least
    // 1 pixel each. Example: 1000 × 250 becomes 320 × 80, and 640 × 1 keeps height 1.
    const QSize size(qMax(1, int(qint64(image.width()) * StoredPhotoLongest / longest)),
                     qMax(1, int(qint64(image.height()) * StoredPhotoLongest / longest)));
    // The aspect ratio is ignored because the size is already proportional, so Qt uses exactly the
    // computed size.
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QByteArray storedPhoto(const QImage &image)
{
    if (image.isNull())
        return {};
    const QImage reduced = reducedPhoto(image);
    // RGB32 has no alpha channel. Painting onto a white fill composites transparent pixels over
    // white, as JPEG cannot keep transparency.
    QImage opaque(reduced.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    {
        // The painter is scoped so it ends before the image is saved.
        QPainter painter(&opaque);
        painter.drawImage(0, 0, reduced);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!opaque.save(&buffer, "JPEG", 90))
        throw Error(QString::fromUtf8(photoTexts::NotStored));
    return bytes;
}

QImage turnedPhoto(const QImage &image, int quarterTurns)
{
    // Normalises any count to 0–3. For example, −1 becomes 3 and 5 becomes 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (image.isNull() || turns == 0)
        return image;
    return image.transformed(QTransform().rotate(90.0 * turns));
}

QImage photoFromFile(const QString &path)
{
    QImageReader reader(path);
    const QByteArray format = reader.format();
    QImage image;
    // Only the jpeg and png formats that QImageReader reports are read. Any other format leaves
    // the image null, and the code then throws NotLoaded.
    if (format == "jpeg" || format == "png")
        image = reader.read();
    if (image.isNull())
        throw Error(QString::fromUtf8(photoTexts::NotLoaded));
    return reducedPhoto(image);
}

} // namespace pelmora
