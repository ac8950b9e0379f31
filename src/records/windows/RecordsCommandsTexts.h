#pragma once

// Every text of the record windows' launchers (RecordsCommands).
namespace pelmora::recordsCommandsTexts {

inline constexpr const char *NotConnected = "データベースに接続されていません。";

} // namespace pelmora::recordsCommandsTexts
