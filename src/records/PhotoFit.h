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

// A picture as the register stores it: a bitmap, at most 320 pixels on its
// longer side. Empty for a null image.
QByteArray storedPhoto(const QImage &image);

} // namespace pelmora
