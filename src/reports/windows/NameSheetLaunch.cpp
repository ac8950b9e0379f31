/*
 * Opens the name sheet settings window through launchWindow, with the class filter and the main
 * window as its parent.
 */
#include "reports/windows/NameSheetLaunch.h"

#include "reports/windows/TForm_MeihyouSet.h"
#include "windows/LaunchWindow.h"

namespace pelmora {

void launchNameSheet(AppContext &context, const QString &onlyClassGrade, const QString &onlyClassCode)
{
    launchWindow<TForm_MeihyouSet>(
        [&] { return new TForm_MeihyouSet(context, onlyClassGrade, onlyClassCode, context.mainWindow); });
}

} // namespace pelmora
