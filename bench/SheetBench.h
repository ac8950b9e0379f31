#pragma once

namespace pelmora::bench {

// The spreadsheet documents on the built-in 指導要録 form 1 and a sample
// school: one pupil's form from the register to the preview's PDF against
// one plain headless LibreOffice conversion of the same filled workbook, and
// a class of 35 into one PDF against one pupil's form.
void runSheetPdf();

} // namespace pelmora::bench
