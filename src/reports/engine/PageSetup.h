#pragma once

#include "reports/engine/PageRange.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace pelmora {

// Layout units are pixels at 96 dpi; painting scales them to the device.
constexpr qreal kLayoutDpi = 96.0;

enum class PaperSize { A4 };
enum class PageOrientation { Portrait, Landscape };

// The sheet of a report: paper, margins, job title and print range.
struct PageSetup
{
    PaperSize paperSize = PaperSize::A4;
    PageOrientation orientation = PageOrientation::Portrait;
    QMarginsF margins{36, 36, 36, 36}; // left, top, right, bottom
    QString title;                     // the job name
    PageRange printRange;

    // The paper in layout units: A4 is 794 × 1123, swapped for landscape.
    QSizeF pageSize() const;
    QRectF printableRect() const;
    // What a paged device needs: the paper with no margins of its own, so
    // that the painter's origin is the paper's corner.
    QPageLayout pageLayout() const;
};

} // namespace pelmora
