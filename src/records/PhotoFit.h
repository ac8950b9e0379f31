#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>

namespace pelmora {

class DataSession;

// The photo fitting rule: a picture larger than the frame's client area is
// scaled down proportionally (never enlarged) and centred, with truncation
// throughout. Returns the image control's new geometry within the client
// area; a picture that fits, or an empty one, keeps `current`.
// 300 × 400 in 125 × 125 → 93 × 125 at left 16, top 0.
QRect Image_Sizeadjust(const QSize &picture, const QSize &client, const QRect &current);

// A pupil's photo (student_mst.PHOTO): read only when it is to be shown,
// since photos make a list slow. Throws pelmora::Error.
QByteArray readPupilPhoto(DataSession &session, const QVariant &studentId);
void writePupilPhoto(DataSession &session, const QVariant &studentId, const QByteArray &photo);

// Photos are kept at most this many pixels on their longer side.
inline constexpr int StoredPhotoLongest = 320;

// A picture reduced to StoredPhotoLongest on its longer side (truncated,
// aspect kept); a smaller one is left as it is.
QImage reducedPhoto(const QImage &image);

// A picture as the register stores it: reduced, then a JPEG of quality 90
// (a 320 × 240 portrait takes 15–30 KB; a lossless PNG of a photograph
// takes several times that). Transparent parts become white. Photos
// stored earlier as bitmaps are still read. Empty for a null image.
QByteArray storedPhoto(const QImage &image);

// The picture turned by `quarterTurns` quarters clockwise (negative:
// counter-clockwise), pixel for pixel, so turns that add up to none give
// the picture back unchanged.
QImage turnedPhoto(const QImage &image, int quarterTurns);

// A photo file for a pupil, JPEG or PNG, read and reduced. Throws
// pelmora::Error ("画像読み込みに失敗しました．") for any other file.
QImage photoFromFile(const QString &path);

} // namespace pelmora
