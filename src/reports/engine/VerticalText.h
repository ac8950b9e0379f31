#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace pelmora {

class PageContent;

// Vertical writing (縦書き), which a font named with a leading "@" asks for
// (a label font of "@ＭＳ 明朝"): characters stacked from the top down,
// columns from right to left. Marks that lie along the line in horizontal
// writing (ー, ～, …, brackets, dashes) and half-width Latin letters and
// digits turn a quarter to the right; 、 and 。 stand in the upper right of
// their square, small kana a little towards it.
namespace verticalText {

bool isVertical(const QFont &font);
// The font without the "@": the face that draws the characters.
QFont uprightFont(const QFont &font);

enum class Orientation { Upright, Sideways, UpperRight, SmallKana };
Orientation orientationOf(char32_t c);

// One column inside a box.
struct Column
{
    qreal centreX = 0;
    qreal top = 0;
    qreal height = 0;
    // Where the characters stand when they do not fill the height:
    // Qt::AlignTop, AlignVCenter or AlignBottom.
    Qt::Alignment alignment = Qt::AlignTop;
    bool spread = false; // from the top to the bottom, evenly (均等割付)
};

// Adds one column of text. A text longer than the column is drawn in a
// smaller size that fits, so that its characters never overprint.
void composeColumn(PageContent &out, const QString &text, const QFont &font, const QColor &color, const Column &column);

} // namespace verticalText
} // namespace pelmora
