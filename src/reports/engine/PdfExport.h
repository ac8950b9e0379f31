#pragma once

#include "reports/engine/PageRange.h"

#include <QString>

namespace pelmora {

class Report;

// Lays out the report from its first record and writes the pages in `range`
// to a PDF file, each page at its paper size. Returns the pages written.
// Throws when the range is wrong, the file cannot be written or no page
// would be written; the file is then not left behind.
int writePdf(Report &report, const QString &fileName, const PageRange &range = {});

} // namespace pelmora
