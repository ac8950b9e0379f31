/*
 * Converts a stored label font into Qt objects and keeps a sheet's start position inside its grid.
 */
#include "reports/selection/LabelSettings.h"

#include <QtGlobal>

namespace pelmora {

int LabelFont::pixelSize() const
{
    // At 96 pixels an inch, 9 pt gives 12 px, and a size of 0 or less still gives 1.
    return qMax(1, qRound(size * 96.0 / 72.0));
}

QFont LabelFont::font() const
{
    QFont result(name);
    result.setPixelSize(pixelSize());
    result.setBold(bold);
    result.setItalic(italic);
    result.setUnderline(underline);
    result.setStrikeOut(strikeout);
    return result;
}

QColor LabelFont::qcolor() const
{
    if (color & 0xFF000000u)
        return Qt::black;
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

void LabelSettings::boundStart()
{
    // qMax keeps the upper bound at least 1 when a count is 0 or less, so qBound never gets a
    // maximum below its minimum.
    kaisi_gyou = qBound(1, kaisi_gyou, qMax(1, Gyousuu));
    kaisi_retu = qBound(1, kaisi_retu, qMax(1, Retusuu));
}

} // namespace pelmora
