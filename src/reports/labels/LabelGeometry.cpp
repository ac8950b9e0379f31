/*
 * Turns the label settings from millimetres into a sheet's page margins, grid counts, cell size
 * and name box, using the page size of a default PageSetup.
 */
#include "reports/labels/LabelGeometry.h"

#include "reports/engine/PageSetup.h"
#include "reports/selection/LabelSettings.h"

#include <cmath>

namespace pelmora {

int LabelGeometry::toPixels(double millimetres)
{
    return int(std::lround(millimetres * 3.78));
}

LabelGeometry LabelGeometry::of(const LabelSettings &s)
{
    PageSetup setup;
    const QSizeF page = setup.pageSize();
    // A margin at or below nothing, or of half the page or more, is no
    // margin the sheet can have: the template's stays.
    const auto margin = [&](double mm) {
        const int px = toPixels(mm);
        return px <= 0 || px >= page.width() / 2 ? DefaultMargin : qreal(px);
    };
    LabelGeometry g;
    g.margins = QMarginsF(margin(s.Yohaku_Left - s.Kankaku_Yoko / 2), margin(s.Yohaku_Top - s.Kankaku_Tate / 2),
                          margin(s.Yohaku_Right - s.Kankaku_Yoko / 2), margin(s.Yohaku_Bottom - s.Kankaku_Tate / 2));
    g.rows = qMax(1, s.Gyousuu);
    g.cols = qMax(1, s.Retusuu);
    const int gridWidth = int(page.width() - g.margins.left() - g.margins.right());
    const int gridHeight = int(page.height() - g.margins.top() - g.margins.bottom());
    // Integer division keeps cells whole pixels: a grid 700 wide in 3 columns gives cells 233 wide
    // and leaves 1 pixel unused.
    g.cell = QSizeF(gridWidth / g.cols, gridHeight / g.rows);
    const int gapH = toPixels(s.Kankaku_Yoko);
    const int gapV = toPixels(s.Kankaku_Tate);
    // The box starts half a gap inside its cell and is one gap narrower and shorter, so equal gaps
    // lie around it.
    g.nameBox = QRectF(toPixels(s.Kankaku_Yoko / 2), toPixels(s.Kankaku_Tate / 2), g.cell.width() - gapH,
                       g.cell.height() - gapV);
    return g;
}

} // namespace pelmora
