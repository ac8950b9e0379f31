#pragma once

namespace pelmora::bench {

// The spreadsheet documents: one filled template rendered to PDF through
// the spreadsheet module against one plain headless LibreOffice conversion
// of the same saved workbook, and 35 filled books in one rendering against
// one book. Uses the built-in form-1 template when it is there, else a
// small template made here.
void runSheetPdf();

} // namespace pelmora::bench
