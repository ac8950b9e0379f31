#include "reports/engine/ReportFonts.h"

#include "reports/engine/PageSetup.h"

#include <QStringList>

#include <cmath>

namespace pelmora {

void installReportFonts()
{
    // BIZ UDMincho keeps the metrics of the fixed-pitch Mincho the layouts
    // were drawn with; IPA Mincho stands in where it is missing.
    QFont::insertSubstitutions(kMinchoFamily,
                               {QStringLiteral("BIZ UDMincho"), QStringLiteral("IPAMincho")});
    QFont::insertSubstitutions(kProportionalMinchoFamily,
                               {QStringLiteral("BIZ UDPMincho"), QStringLiteral("IPAPMincho")});
}

QFont reportFont(int pixelSize, const QString &family)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    return font;
}

QFont layoutFont(const QFont &font)
{
    QFont result = font;
    // A point size would be turned into pixels at the device's resolution
    // and then scaled again by the painter.
    if (font.pixelSize() <= 0 && font.pointSizeF() > 0)
        result.setPixelSize(qRound(font.pointSizeF() * kLayoutDpi / 72.0));
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

NarrowedFont narrowedToFit(const QFont &font, qreal width, qreal room)
{
    if (width <= room || room <= 0)
        return {font, 1};
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    return narrowedBy(font, qBound(1, int(std::floor(stretch * room / width)), stretch) / qreal(stretch));
}

NarrowedFont narrowedBy(const QFont &font, qreal ratio)
{
    // Qt draws a stretch the face does not have by scaling its glyphs, on
    // the screen and in PDF alike.
    const int stretch = font.stretch() > 0 ? font.stretch() : 100;
    const int narrowed = qBound(1, qRound(stretch * ratio), stretch);
    NarrowedFont result{font, qreal(narrowed) / stretch};
    result.font.setStretch(narrowed);
    if (font.letterSpacingType() == QFont::AbsoluteSpacing && font.letterSpacing() != 0)
        result.font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * result.ratio);
    return result;
}

} // namespace pelmora
