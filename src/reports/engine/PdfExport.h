#pragma once

#include "reports/engine/PageRange.h"

#include <QString>

namespace pelmora {

class Report;

// Lays out the report from its first record and writes the pages in `range`
// to a PDF file, each page at its paper size. Returns the pages written.
// The file is written whole or not at all: throws when the range is wrong,
// the file cannot be written (a full disk named as such) or no page would be
// written, and a file of that name then stays as it was.
int writePdf(Report &report, const QString &fileName, const PageRange &range = {});

} // namespace pelmora
