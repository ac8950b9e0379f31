#pragma once

#include <QFont>
#include <QString>

namespace pelmora {

// The typefaces that report layouts name.
inline const QString kMinchoFamily = QStringLiteral("ＭＳ 明朝");
inline const QString kProportionalMinchoFamily = QStringLiteral("ＭＳ Ｐ明朝");

// Maps the layouts' typeface names onto the Mincho fonts installed here.
// The desktop program and the command-line tool call it once at start.
void installReportFonts();

// A layout font: its height in layout pixels.
QFont reportFont(int pixelSize, const QString &family = kMinchoFamily);

// The font as laying out and painting use it: pixel sized in layout units
// and unhinted, so that its measures do not depend on the device.
QFont layoutFont(const QFont &font);

} // namespace pelmora
