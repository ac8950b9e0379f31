#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace pelmora {

// The program's icon: drawn, so that no image file has to travel with it.
QIcon programIcon();

// A tool bar icon: one character on a coloured tile, so each command is
// told apart at a glance (校 for the school information, 職 for the staff …).
QIcon glyphIcon(const QString &glyph, const QColor &tile);

} // namespace pelmora
