#pragma once

#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

namespace pelmora {

struct LabelSettings;

// Where the labels of a sheet lie, worked out from the settings in
// millimetres: 3.78 layout pixels a millimetre, rounded to whole pixels.
// The page margins reach half a gap into the margins given, so that the
// name boxes of neighbouring labels are one gap apart.
struct LabelGeometry
{
    // The template's margin, kept when a computed one is no margin at all.
    static constexpr qreal DefaultMargin = 36;

    QMarginsF margins;
    int rows = 1;
    int cols = 1;
    QSizeF cell;   // grid size divided by the counts, in whole pixels
    QRectF nameBox; // inside a cell

    static int toPixels(double millimetres);
    static LabelGeometry of(const LabelSettings &settings);
};

} // namespace pelmora
