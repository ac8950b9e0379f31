#pragma once

namespace pelmora {

// The data exchange commands of the main window: "Btn_MJKData_Import",
// "Btn_DataExport" and "Btn_NameFileSave".
void registerExchangeCommands();

} // namespace pelmora
