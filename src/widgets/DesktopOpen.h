#pragma once

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace pelmora {

// What the desktop does with an address or a file: its browser, its
// spreadsheet program. False when nothing took it. Tests replace it.
std::function<bool(const QUrl &)> &desktopOpener();

// Opens a workbook just saved in the desktop's spreadsheet program; when
// none opens it, says so and where the file is. False then.
bool openSavedWorkbook(QWidget *parent, const QString &path);

} // namespace pelmora
