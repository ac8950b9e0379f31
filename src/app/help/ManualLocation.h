#pragma once

#include <QString>
#include <QStringList>

namespace pelmora::manualLocation {

// The user manual: the HTML pages of docs/manual, "index.html" and one page
// a chapter, with their pictures. The package installs them into
// share/doc/pelmora/manual; the build copies them to the same place under
// the build folder.

inline constexpr const char *IndexPage = "index.html";
inline constexpr const char *SystemFolder = "/usr/share/doc/pelmora/manual";

// Where the manual is looked for, in order: the copy that belongs to the
// running program (<executable's folder>/../share/doc/pelmora/manual: the
// package's own when it runs from /usr/bin, the build folder's when it
// runs from there), then the system's copy.
QStringList candidateFolders(const QString &executableDir);

// The first of `folders` that holds the index page; empty when none does.
QString findFolder(const QStringList &folders);

} // namespace pelmora::manualLocation
