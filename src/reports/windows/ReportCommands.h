#pragma once

namespace pelmora {

// The main window's report commands: 児童生徒名簿 (Btn_Prt_Jidomeibo) and
// 児童生徒数集計表 (Btn_Student_Sum).
void registerReportCommands();

} // namespace pelmora
