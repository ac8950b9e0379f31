#pragma once

#include <QString>

namespace pelmora {

struct AppContext;

// Opens the name sheet's settings window by the launch pattern. Without a
// class every class is printed (the main window's button); with one, only
// that class (the class workbench's), a special-support class of grade 9
// too.
void launchNameSheet(AppContext &context, const QString &onlyClassGrade = {}, const QString &onlyClassCode = {});

} // namespace pelmora
