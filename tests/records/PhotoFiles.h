#pragma once

// Small made-up picture files and folders for the photo import's tests.
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <zip.h>

namespace pelmora::test {

inline QByteArray pictureBytes(const QSize &size, const char *format = "JPEG", QColor color = QColor(200, 120, 80))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return bytes;
}

// A JPEG with an EXIF orientation (6: the camera was turned a quarter clockwise).
inline QByteArray withOrientation(const QByteArray &jpeg, quint16 orientation)
{
    // "Exif\0\0", a little-endian TIFF header, one IFD of one SHORT entry.
    QByteArray exif("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0", 24);
    exif.append(char(orientation & 0xFF)).append(char(orientation >> 8)).append(QByteArray(2, '\0'));
    exif.append(QByteArray(4, '\0'));   // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(exif.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(exif);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A JPEG whose frame header claims another size than its data holds.
inline QByteArray claimingSize(QByteArray jpeg, const QSize &size)
{
    const qsizetype sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
    jpeg[sof + 5] = char(size.height() >> 8);
    jpeg[sof + 6] = char(size.height() & 0xFF);
    jpeg[sof + 7] = char(size.width() >> 8);
    jpeg[sof + 8] = char(size.width() & 0xFF);
    return jpeg;
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A zip of the entries (name as raw bytes, contents), compressed as zip tools do.
inline bool writeZip(const QString &path, const QList<QPair<QByteArray, QByteArray>> &entries)
{
    int code = 0;
    zip_t *zip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip)
        return false;
    for (const auto &[name, contents] : entries) {
        zip_source_t *source = zip_source_buffer(zip, contents.constData(), zip_uint64_t(contents.size()), 0);
        if (!source || zip_file_add(zip, name.constData(), source, ZIP_FL_ENC_GUESS) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

} // namespace pelmora::test
