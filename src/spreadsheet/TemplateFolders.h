#pragma once

#include "common/InstallLayout.h"

#include <QString>
#include <QStringList>

namespace pelmora {

// Where a form template is looked for, in order: a school's own in the
// program folder, then (installed programs only) the machine's own in
// InstallLayout::systemTemplateDir, then the built-in one. A build tree
// searches the program folder and "templates" beside its executables.
QStringList templateFolders(const QString &programFolder, const QString &executableDir, const InstallLayout &layout);

// The same for the running program (needs a QCoreApplication).
QStringList templateFolders(const QString &programFolder);

} // namespace pelmora
