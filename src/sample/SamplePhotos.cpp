/*
 * Draws made-up pupil portraits and stores them for the pupils of class 1. samplePortrait seeds
 * its own generator, so a picture depends only on its boy flag and seed. It paints in layers, each
 * covering the one before: backdrop, hair, shoulders, collar, neck, ears, head, a fringe clipped
 * to the hairline, then the face. addPhotos reads the pupils first, then writes one portrait per
 * pupil inside a single transaction and reports progress after each write.
 */
#include "sample/SamplePhotos.h"

#include "data/engine/DataSession.h"
#include "records/PhotoFit.h"
#include "data/engine/QueryRows.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QSqlQuery>

#include <array>

namespace pelmora::sample {

namespace {

// The head geometry below uses fixed pixel offsets, so changing this size alone distorts the
// proportions.
constexpr QSize PortraitSize(144, 180);

// One draw in [0, N) for each colour, so the order of the pickColor calls decides which colour
// each part gets.
template <std::size_t N>
QColor pickColor(QRandomGenerator &rng, const std::array<QRgb, N> &colors)
{
    return QColor(colors[rng.bounded(int(N))]);
}

constexpr std::array<QRgb, 4> Backdrops{0xc9d6e3, 0xd8e4ec, 0xe6e0d2, 0xcfd8cf};
constexpr std::array<QRgb, 4> Skins{0xf3d3b8, 0xeec4a2, 0xe5b48f, 0xf6dcc6};
constexpr std::array<QRgb, 4> Hair{0x1e1a18, 0x2e2520, 0x3f2f25, 0x151515};
constexpr std::array<QRgb, 4> Clothes{0x243a5e, 0x1f2d3d, 0x5a6b7d, 0x7a2e35};

// The fringe over the forehead: the top of the head down to a wavy edge.
QPainterPath fringe(const QRectF &head, bool boy)
{
    // With a head 86 px tall whose top is at y 36, the fringe edge falls at y ≈ 60.1 for boys (28
    // %) and ≈ 64.4 for girls (33 %).
    const qreal edge = head.top() + head.height() * (boy ? 0.28 : 0.33);
    // The path starts 8 px outside the head and 10 px above it; the caller clips it to the
    // hairline.
    QPainterPath path(QPointF(head.left() - 8, head.top() - 10));
    path.lineTo(head.right() + 8, head.top() - 10);
    path.lineTo(head.right() + 8, edge);
    const int waves = boy ? 5 : 3;
    // The width of 72 + 16 = 88 px gives steps of 17.6 px for boys' five waves and about 29.3 px
    // for girls' three waves. The control points dip alternately 9 and 4 px below the edge, and
    // the last wave ends at left − 8, where closeSubpath joins it back to the start.
    const qreal step = (head.width() + 16) / waves;
    for (int i = 0; i < waves; ++i) {
        const qreal x = head.right() + 8 - step * i;
        path.quadTo(x - step / 2, edge + (i % 2 ? 4 : 9), x - step, edge);
    }
    path.closeSubpath();
    return path;
}

// The eyes sit 6 % of the head height below its centre (≈5.2 px) and 19 % of its width to each
// side (≈13.7 px). The face uses up to three random draws, in this order: brows, smile, glasses.
void drawFace(QPainter &p, const QRectF &head, QRandomGenerator &rng)
{
    const QPointF c = head.center();
    const qreal eyeY = c.y() + head.height() * 0.06;
    const qreal eyeDx = head.width() * 0.19;
    const QColor dark(0x2a2220);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 150, 70));   // cheeks
    p.drawEllipse(QPointF(c.x() - eyeDx * 1.3, eyeY + 13), 7, 4);
    p.drawEllipse(QPointF(c.x() + eyeDx * 1.3, eyeY + 13), 7, 4);
    p.setBrush(dark);
    p.drawEllipse(QPointF(c.x() - eyeDx, eyeY), 3.2, 4.2);
    p.drawEllipse(QPointF(c.x() + eyeDx, eyeY), 3.2, 4.2);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(dark, 2, Qt::SolidLine, Qt::RoundCap));
    const qreal browY = eyeY - 10 - rng.bounded(3);
    p.drawLine(QPointF(c.x() - eyeDx - 6, browY + 1), QPointF(c.x() - eyeDx + 5, browY));
    p.drawLine(QPointF(c.x() + eyeDx - 5, browY), QPointF(c.x() + eyeDx + 6, browY + 1));

    p.setPen(QPen(QColor(0xb08068), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(c.x(), eyeY + 6), QPointF(c.x() - 2, eyeY + 13));
    p.setPen(QPen(QColor(0xa0504a), 2, Qt::SolidLine, Qt::RoundCap));
    // The depth of 4 to 8 px sets the curve's control point, so the drawn mouth dips only half
    // that at its middle.
    const qreal smile = 4 + rng.bounded(5);
    QPainterPath mouth(QPointF(c.x() - 9, eyeY + 21));
    mouth.quadTo(c.x(), eyeY + 21 + smile, c.x() + 9, eyeY + 21);
    p.drawPath(mouth);

    // About one face in ten gets glasses; the bridge joins the inner edges of the two 9-px lens
    // ellipses.
    if (rng.bounded(10) == 0) {   // glasses
        p.setPen(QPen(QColor(0x404040), 1.6));
        p.drawEllipse(QPointF(c.x() - eyeDx, eyeY), 9, 8);
        p.drawEllipse(QPointF(c.x() + eyeDx, eyeY), 9, 8);
        p.drawLine(QPointF(c.x() - eyeDx + 9, eyeY), QPointF(c.x() + eyeDx - 9, eyeY));
    }
}

} // namespace

QImage samplePortrait(bool boy, quint32 seed)
{
    QRandomGenerator rng(seed);
    // The gradient fills every pixel before anything else is drawn, so the image's uninitialised
    // content never shows.
    QImage image(PortraitSize, QImage::Format_RGB32);
    const qreal w = image.width(), h = image.height();
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient backdrop(0, 0, 0, h);
    const QColor back = pickColor(rng, Backdrops);
    backdrop.setColorAt(0, back.lighter(108));
    backdrop.setColorAt(1, back.darker(112));
    p.fillRect(image.rect(), backdrop);

    const QColor skin = pickColor(rng, Skins);
    const QColor hair = pickColor(rng, Hair);
    // On the 144×180 image the head spans x 36 to 108 and y 36 to 122.
    const QRectF head(w / 2 - 36, h * 0.2, 72, 86);
    p.setPen(Qt::NoPen);

    p.setBrush(hair);   // hair behind the head; long for most girls
    // Boys' hair stops at the head's centre (y 79), so the face covers it; girls' hair ends 8 to
    // 37 px below the head, at y 130 to 159.
    const qreal hairBottom = boy ? head.center().y() : head.bottom() + 8 + rng.bounded(30);
    p.drawRoundedRect(QRectF(head.left() - 6, head.top() - 7, head.width() + 12, hairBottom - head.top() + 7), 34, 34);

    p.setBrush(pickColor(rng, Clothes));   // shoulders
    // The ellipse is wider than the image and starts at 80 % of its height, so only its top arc
    // shows as shoulders.
    p.drawEllipse(QRectF(-w * 0.08, h * 0.8, w * 1.16, h * 0.6));
    p.setBrush(Qt::white);   // collar
    p.drawPolygon(QPolygonF{QPointF(w / 2 - 22, h * 0.8), QPointF(w / 2 + 22, h * 0.8), QPointF(w / 2, h * 0.93)});
    p.setBrush(skin.darker(108));   // neck
    // The neck starts 12 px inside the head and reaches 2 px past the shoulder line, so no gap
    // shows; the head, drawn afterwards, covers its top.
    p.drawRect(QRectF(w / 2 - 12, head.bottom() - 12, 24, h * 0.8 - head.bottom() + 14));
    p.drawEllipse(QRectF(head.left() - 6, head.center().y() - 8, 12, 18));   // ears
    p.drawEllipse(QRectF(head.right() - 6, head.center().y() - 8, 12, 18));
    p.setBrush(skin);
    p.drawEllipse(head);

    // save and restore limit the hairline clip to the fringe; drawFace then draws without it.
    p.save();
    QPainterPath hairline;
    hairline.addEllipse(head.adjusted(-5, -8, 5, 4));
    p.setClipPath(hairline);
    p.setBrush(hair);
    p.drawPath(fringe(head, boy));
    p.restore();

    drawFace(p, head, rng);
    return image;
}

int addPhotos(DataSession &session, quint32 seed, const std::function<void(int, int)> &progress)
{
    // Rows come ordered by grade, number and id, so the photos are written and progress is
    // reported in a stable order.
    QSqlQuery q = session.exec(QStringLiteral("SELECT STUDENT_ID, SEX FROM student_mst WHERE CLASS = :C "
                                              "ORDER BY GAKUNEN, BANGOU, STUDENT_ID"),
                               {{QStringLiteral(":C"), QStringLiteral("1")}});
    QList<std::pair<int, bool>> pupils;
    // All rows are read before the transaction opens, so the read is finished before the first
    // write.
    while (nextRow(q))
        pupils.append({q.value(0).toInt(), q.value(1).toBool()});

    const int total = int(pupils.size());
    Transaction t(session);
    for (int i = 0; i < total; ++i) {
        const auto [id, boy] = pupils.at(i);
        // Adding the pupil's id gives each pupil a different picture and the same pupil the same
        // picture on each run; the quint32 sum wraps on overflow.
        writePupilPhoto(session, id, storedPhoto(samplePortrait(boy, seed + quint32(id))));
        if (progress)
            progress(i + 1, total);
    }
    t.commit();
    // Zero when there is no pupil in class 1; progress is then never called.
    return total;
}

} // namespace pelmora::sample
