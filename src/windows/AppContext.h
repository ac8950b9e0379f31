#pragma once

#include "data/school/SchoolInfo.h"

#include <QString>
#include <functional>

class QWidget;

namespace pelmora {

class DataSession;

// What every window launched from the main window may use: the data session,
// the program folder, the school's facts and the main window's status bar.
struct AppContext
{
    DataSession *session = nullptr;
    QString programFolder;
    SchoolInfo school;            // re-read after the school editor closes
    int userMode = 0;             // 0 none, 1 user, 2 administrator
    QWidget *mainWindow = nullptr;
    std::function<void(const QString &)> showStatus;   // plain progress text in the status bar
    std::function<void()> checkReady;                  // after the school, staff and class editors
};

} // namespace pelmora
