#pragma once

namespace pelmora {
class DataSession;
}

namespace pelmora::bench {

// Opening the pupil selection: its working table read from the register
// (the part of the window's opening that grows with the school).
void runSelectionOpening(DataSession &session);

// Name labels of a 1,200-pupil school to PDF, against drawing the same
// names at the same places straight with QPdfWriter. Both sides run in
// this process, in turn; the fastest run of each counts. Needs a
// QGuiApplication.
void runLabelsPdf();

} // namespace pelmora::bench
