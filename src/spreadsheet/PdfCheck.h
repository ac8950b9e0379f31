#pragma once

#include <QString>

namespace pelmora {

// The pages of a PDF that the engine or a join made, read before the file
// is used, joined or copied into place. Throws pelmora::Error naming the
// file, the program that made it (`madeBy`) and the cause (missing, 0
// bytes, not readable as a PDF, no pages); when the temporary folder is
// full, that is named as the cause.
int checkedPdfPages(const QString &pdf, const QString &madeBy);

// True when the folder's disk has no room left for the engine's work (its
// profile and pages); the reason given for an engine failure then.
bool tempFolderFull(const QString &folder);
// The message for a failure on a full temporary folder.
QString tempFolderFullMessage();

} // namespace pelmora
