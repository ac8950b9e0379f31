#pragma once

namespace pelmora {

// The main window's report commands: 児童生徒名簿 (Btn_Prt_Jidomeibo),
// 児童生徒数集計表 (Btn_Student_Sum), 乗車人員名簿 (Btn_BusMeibo) and 氏名ラベル
// (Btn_NameLabel).
void registerReportCommands();

} // namespace pelmora
