#pragma once

namespace pelmora::bench {

// The spreadsheet documents on the built-in 指導要録 form 1 and a sample
// school, each against the floor it is compared with, measured in the same
// run: cold (the command line), one pupil's form against a plain headless
// LibreOffice conversion of the same filled workbook; resident (the desktop
// program), one form and a class of 35 into one PDF against LibreOffice
// kept running and driven through UNO alone.
void runSheetPdf();

} // namespace pelmora::bench
