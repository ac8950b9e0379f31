/*
 * Opens files through a replaceable desktop opener, which defaults to QDesktopServices::openUrl,
 * and warns when nothing opens a saved workbook.
 */
#include "widgets/DesktopOpen.h"
#include "widgets/Prompts.h"
#include "widgets/WidgetTexts.h"

#include <QDesktopServices>
#include <QDir>

namespace pelmora {

std::function<bool(const QUrl &)> &desktopOpener()
{
    // A function-local static, returned by reference so tests can assign another opener.
    static std::function<bool(const QUrl &)> open = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return open;
}

bool openSavedWorkbook(QWidget *parent, const QString &path)
{
    if (desktopOpener()(QUrl::fromLocalFile(path)))
        return true;
    warn(parent, QString(widgetTexts::NoSpreadsheetProgram).arg(QDir::toNativeSeparators(path)));
    return false;
}

} // namespace pelmora
