#include "records/PhotoFit.h"
#include "data/datasets/TableRows.h"
#include "data/schema/DataTables.h"

#include <QBuffer>

namespace pelmora {

QRect Image_Sizeadjust(const QSize &picture, const QSize &client, const QRect &current)
{
    if (picture.height() <= 0 || picture.width() <= 0)
        return current;
    // s = min(cw / pw, ch / ph), kept as a fraction so that truncation is exact.
    const qint64 pw = picture.width(), ph = picture.height();
    const qint64 cw = client.width(), ch = client.height();
    const bool byHeight = cw * ph > ch * pw;   // sx > sy
    const qint64 num = byHeight ? ch : cw;
    const qint64 den = byHeight ? ph : pw;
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
    return TableRows(session, dataTable(QStringLiteral("student_mst")), {QStringLiteral("PHOTO")});
}

} // namespace

QByteArray readPupilPhoto(DataSession &session, const QVariant &studentId)
{
    if (studentId.isNull())
        return {};
    const TableRows rows = photoRows(session);
    const auto row = rows.selectByKey({{QStringLiteral("STUDENT_ID"), studentId}});
    return row ? row->value(rows.fieldIndex(QStringLiteral("PHOTO"))).toByteArray() : QByteArray();
}

void writePupilPhoto(DataSession &session, const QVariant &studentId, const QByteArray &photo)
{
    photoRows(session).update({{QStringLiteral("STUDENT_ID"), studentId}},
                              {{QStringLiteral("PHOTO"), photo.isEmpty() ? QVariant() : QVariant(photo)}});
}

QByteArray storedPhoto(const QImage &image)
{
    if (image.isNull())
        return {};
    constexpr int Longest = 320;
    QImage picture = image;
    if (qMax(picture.width(), picture.height()) > Longest)
        picture = picture.scaled(Longest, Longest, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bytes;
}

} // namespace pelmora
